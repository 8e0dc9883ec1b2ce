import QtQuick
import QtTest

// The macro editor in the whole scene: recording from the global key stream,
// the editing column, the clipboard, where rows go and which row stays
// chosen, the saving rule, the context menu with renaming, and the encoded
// size against the keyboard's macro block.
MainSceneCase {
    name: "PageMacro"

    readonly property string down: "    [Down]"
    readonly property string up: "      [Up]"
    readonly property string delay: "   [Delay]"

    function page() { return builtPage("pageMacro") }
    // Looked up inside the page: other pages have lists of the same name.
    function inPage(name) {
        var found = findChild(page(), name)
        verify(found, "no " + name + " in the macro page")
        return found
    }
    function macroList() { return inPage("macroList") }
    function actionList() { return inPage("actionList") }
    function menu() { return inPage("macroContextMenu") }
    function button(name) { return inPage(name) }
    // RECORD and STOP are plain buttons; the others sit in frames.
    function isOn(name) {
        var b = button(name)
        return b.buttonEnabled !== undefined ? b.buttonEnabled : b.enabled
    }

    function replies(extra) {
        var all = {}
        var k
        for (k in smallReplies)
            all[k] = smallReplies[k]
        all.getMacroIniNames = ["Macro. 001.bin", "Macro. 002.bin", "Macro. 003.bin"]
        all.saveMacroIni = true
        for (k in extra)
            all[k] = extra[k]
        return all
    }

    // The scene started, the page filled from `extra` and shown.
    function openPage(extra) {
        ui_View.replies = replies(extra)
        page().initUI()
        item("pageArea").show(1)
        tryVerify(function() { return page().visible && !findChild(scene, "slideIn").running })
        ui_View.journal.clear()
    }

    function init() {
        ui_View.reset()
        scene = createTemporaryObject(sceneComponent, this)
        startScene(10)
    }

    // Row i of a list once its view has made it.
    function rowOf(list, i) {
        var row = null
        tryVerify(function() { row = list.lvItems.itemAtIndex(i); return row !== null }, 5000, "no row " + i)
        return row
    }

    function chooseMacro(i) { mouseClick(rowOf(macroList(), i)) }
    function chooseRow(i) { mouseClick(rowOf(actionList(), i)) }
    function click(name) { mouseClick(button(name), 10, 10) }

    // The action rows as lines, in order.
    function rows() {
        var model = actionList().mdItems
        var out = []
        for (var i = 0; i < model.count; ++i)
            out.push(model.get(i).textX + model.get(i).textR)
        return out
    }

    function chosenRow() { return actionList().lvItems.currentIndex }

    function savedLines() {
        var saves = calls("ui_View.saveMacroIni")
        return saves.map(function(args) { return args[1] })
    }

    function key(isDown, code) { scene.detectKeyboard(isDown, code) }

    function test_recordingOneKey() {
        openPage({ loadMacroIni: ["S" + down, "S" + up, "100" + delay] })
        chooseMacro(1)
        compare(rows().length, 3)
        click("recordButton")
        compare(rows(), [], "RECORD clears the rows at once")
        compare(calls("ui_View.saveMacroIni"), [], "nothing is stored before STOP")
        verify(!isOn("recordButton"))
        verify(isOn("stopButton"))

        key(true, 4)
        key(true, 0x99)   // no name: skipped
        key(false, 0x99)
        key(false, 4)
        compare(rows(), ["A" + down, "A" + up])

        click("stopButton")
        compare(calls("ui_View.saveMacroIni"), [["Macro. 002", ["A" + down, "A" + up]]])
        verify(!isOn("stopButton"))
        key(true, 22)
        compare(rows().length, 2, "nothing is recorded after STOP")
    }

    function test_recordingGoesOnWhileThePageIsHidden() {
        openPage({ loadMacroIni: [] })
        chooseMacro(0)
        click("recordButton")
        item("pageArea").show(-1)
        tryVerify(function() { return !page().visible })
        key(true, 41)
        key(false, 41)
        item("pageArea").show(1)
        tryVerify(function() { return page().visible && !findChild(scene, "slideIn").running })
        // The macro list ignores the mouse while recording.
        chooseMacro(2)
        compare(page().getCurrentMacroName(), "Macro. 001")
        click("stopButton")
        compare(savedLines(), [["ESC" + down, "ESC" + up]])
    }

    function test_delayField_data() {
        return [
            { tag: "5 and Return becomes 10", typed: "5", shown: "5", taken: "10" },
            { tag: "0 becomes 10", typed: "0", shown: "0", taken: "10" },
            { tag: "empty becomes 10", typed: "", shown: "", taken: "10" },
            { tag: "65536 cannot be typed", typed: "65536", shown: "6553", taken: "6553" },
            { tag: "65535 is the largest", typed: "65535", shown: "65535", taken: "65535" },
            { tag: "at most five digits", typed: "123456", shown: "12345", taken: "12345" },
            { tag: "letters cannot be typed", typed: "4x2", shown: "42", taken: "42" },
        ]
    }

    function test_delayField(data) {
        openPage({ loadMacroIni: [] })
        var input = inPage("delayInput")
        mouseClick(input)
        input.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        compare(input.text, data.shown)
        keyClick(Qt.Key_Return)
        compare(input.text, data.taken)
    }

    function test_delayAddTakesThePendingEditFirst() {
        openPage({ loadMacroIni: [] })
        chooseMacro(0)
        var input = inPage("delayInput")
        compare(input.text, "1000")
        mouseClick(input)
        input.selectAll()
        keyClick("7")
        click("addDelayButton")
        compare(input.text, "10")
        compare(rows(), ["10" + delay])
        compare(savedLines(), [["10" + delay]])
    }

    function test_copyAndCutThenPasteTwice_data() {
        return [
            { tag: "copy keeps the clipboard", button: "copyButton", saves: 2,
              rows: ["A" + down, "A" + up, "500" + delay, "500" + delay, "500" + delay], chosen: 4,
              pasteEnabled: true },
            { tag: "cut empties it with the first paste", button: "cutButton", saves: 2,
              rows: ["A" + down, "500" + delay, "A" + up], chosen: 2, pasteEnabled: false },
        ]
    }

    function test_copyAndCutThenPasteTwice(data) {
        openPage({ loadMacroIni: ["A" + down, "A" + up, "500" + delay] })
        chooseMacro(0)
        verify(!isOn("pasteButton"))
        chooseRow(2)
        click(data.button)
        click("pasteButton")
        click("pasteButton")
        compare(rows(), data.rows)
        compare(chosenRow(), data.chosen)
        compare(isOn("pasteButton"), data.pasteEnabled)
        compare(savedLines().length, data.saves, "CUT and each PASTE store; COPY does not")
        compare(savedLines()[savedLines().length - 1], data.rows)
    }

    // What each add button inserts before row 3, which moves down.
    function test_insertingBeforeTheChosenRow_data() {
        return [
            { tag: "key", add: "addKeyButton", inserted: ["S" + down, "S" + up] },
            { tag: "mouse button", add: "addMouseButton", inserted: ["MS-R" + down, "MS-R" + up] },
            { tag: "delay", add: "addDelayButton", inserted: ["1000" + delay] },
        ]
    }

    function test_insertingBeforeTheChosenRow(data) {
        var lines = ["A" + down, "A" + up, "20" + delay, "ESC" + down, "ESC" + up]
        openPage({ loadMacroIni: lines })
        chooseMacro(0)
        mouseClick(inPage("keyInput"))
        key(true, 22)
        mouseClick(inPage("mouseList"))
        var entry = findChild(inPage("mouseList"), "dropdownEntry1")
        tryVerify(function() { return inPage("mouseList").isSelect })
        mouseClick(entry)

        chooseRow(3)
        click(data.add)
        compare(rows(), lines.slice(0, 3).concat(data.inserted).concat(lines.slice(3)))
        compare(chosenRow(), 3 + data.inserted.length, "the chosen row moves down")
        compare(page().getCurrentMacroActions(), "ESC" + down)

        // With no row chosen the rows go to the end.
        chooseRow(chosenRow())
        compare(chosenRow(), -1)
        click(data.add)
        compare(rows().slice(rows().length - data.inserted.length), data.inserted)
        compare(savedLines().length, 2)
    }

    function test_keyWithoutANameAddsNothing() {
        openPage({ loadMacroIni: [] })
        chooseMacro(0)
        mouseClick(inPage("keyInput"))
        key(true, 0x99)
        verify(!isOn("addKeyButton"))
        click("addKeyButton")
        compare(rows(), [])
        compare(calls("ui_View.saveMacroIni"), [])
    }

    function test_deletePressedRepeatedly() {
        var lines = ["A" + down, "S" + down, "S" + up, "A" + up]
        openPage({ loadMacroIni: lines })
        chooseMacro(0)
        chooseRow(1)
        var expected = [
            { rows: ["A" + down, "S" + up, "A" + up], chosen: 1 },
            { rows: ["A" + down, "A" + up], chosen: 1 },
            { rows: ["A" + down], chosen: 0 },
            { rows: [], chosen: -1 },
        ]
        for (var i = 0; i < expected.length; ++i) {
            click("deleteButton")
            compare(rows(), expected[i].rows, "after DELETE " + (i + 1))
            compare(chosenRow(), expected[i].chosen, "after DELETE " + (i + 1))
            compare(savedLines()[i], expected[i].rows)
        }
        verify(!isOn("deleteButton"))
        verify(!isOn("cutButton"))
        verify(!isOn("copyButton"))
    }

    // Labels show while hovered, disabled or not; PASTE's only while it
    // can paste.
    function test_editButtonLabels_data() {
        return [
            { tag: "DELETE disabled", name: "deleteButton", row: false, text: "DELETE", shown: true },
            { tag: "DELETE enabled", name: "deleteButton", row: true, text: "DELETE", shown: true },
            { tag: "PASTE disabled", name: "pasteButton", row: false, text: "PASTE", shown: false },
            { tag: "PASTE enabled", name: "pasteButton", row: true, text: "PASTE", shown: true },
        ]
    }

    function test_editButtonLabels(data) {
        openPage({ loadMacroIni: ["A" + down] })
        chooseMacro(0)
        if (data.row) {
            chooseRow(0)
            click("copyButton")
        }
        var label = findChild(button(data.name), "label")
        compare(label.text, data.text)
        verify(!label.visible, "not hovered")
        mouseMove(button(data.name), 10, 10)
        tryCompare(label, "visible", data.shown)
        if (!data.shown) {
            // Hovered all along: it shows as soon as there is something to paste.
            page().scrapbook = "A" + down
            tryCompare(label, "visible", true)
        }
        mouseMove(button(data.name), 10, -20)
        tryCompare(label, "visible", false)
    }

    function test_failedSaveEmptiesTheList() {
        openPage({ loadMacroIni: ["A" + down, "A" + up], saveMacroIni: false })
        chooseMacro(0)
        compare(rows().length, 2)
        click("addDelayButton")
        compare(calls("ui_View.saveMacroIni").length, 1)
        compare(rows(), [])
        compare(chosenRow(), -1)
    }

    function test_enableRulesFollowTheChoice() {
        openPage({ loadMacroIni: ["A" + down] })
        var names = ["recordButton", "stopButton", "addKeyButton", "addDelayButton", "addMouseButton",
                     "deleteButton", "cutButton", "pasteButton", "copyButton"]
        var states = function() { return names.map(function(n) { return isOn(n) }) }
        compare(states(), [false, false, false, false, false, false, false, false, false])
        chooseMacro(0)
        compare(states(), [true, false, false, true, true, false, false, false, false])
        chooseRow(0)
        compare(states(), [true, false, false, true, true, true, true, false, true])
        mouseClick(inPage("keyInput"))
        key(false, 4)
        verify(isOn("addKeyButton"))
        // Clicking the chosen macro again clears the choice and the rows.
        chooseMacro(0)
        compare(page().getCurrentMacroName(), undefined)
        compare(rows(), [])
        compare(states(), [false, false, false, false, false, false, false, false, false])
    }

    function test_contextMenuRows_data() {
        return [
            { tag: "LOAD into the chosen macro", row: 0, entry: 0, call: "loadMacroIniFromFile", reloads: true },
            { tag: "LOAD into another macro", row: 0, entry: 2, call: "loadMacroIniFromFile", reloads: false },
            { tag: "SAVE", row: 1, entry: 2, call: "saveMacroIniToFile", reloads: false },
            { tag: "CANCEL", row: 3, entry: 2, call: "", reloads: false },
        ]
    }

    function test_contextMenuRows(data) {
        openPage({ loadMacroIni: [] })
        chooseMacro(0)
        ui_View.journal.clear()
        mouseClick(rowOf(macroList(), data.entry), 20, 10, Qt.RightButton)
        verify(menu().visible)
        compare(menu().x, 74)
        compare(menu().y, data.entry * 20 + 40)
        compare(page().getCurrentMacroName(), "Macro. 001", "a right click chooses nothing")
        tryCompare(menu(), "opacity", 1)
        mouseClick(findChild(menu(), "contextRow" + data.row))
        tryVerify(function() { return !menu().visible })
        var expected = data.call === "" ? [] : ["ui_View." + data.call]
        if (data.reloads)
            expected.push("ui_View.loadMacroIni")
        compare(callNames("ui_View.").filter(function(n) { return n !== "ui_View.macroIncodeSize" }),
                expected)
        if (data.call !== "")
            compare(calls("ui_View." + data.call), [["Macro. 00" + (data.entry + 1)]])
    }

    function test_contextMenuFollowsTheScrolledList() {
        var names = []
        for (var i = 1; i <= 20; ++i)
            names.push("Macro. " + (i < 10 ? "00" : "0") + i + ".bin")
        openPage({ getMacroIniNames: names, loadMacroIni: [] })
        var view = macroList().lvItems
        view.contentY = view.originY + 60
        mouseClick(rowOf(macroList(), 8), 20, 10, Qt.RightButton)
        compare(menu().slot, 8)
        compare(menu().y, 8 * 20 - 60 + 40)
    }

    function test_renameThroughTheContextMenu_data() {
        return [
            { tag: "abandoned by clicking elsewhere", commit: false, renamed: [],
              names: ["Macro. 001", "Macro. 002", "Macro. 003"], chosen: 1 },
            { tag: "completed with Return", commit: true, renamed: [["Macro. 002", "Q"]],
              names: ["Macro. 001", "Macro. 003", "Q"], chosen: 2 },
            // The library kept the old name: the list shows what is on disk.
            { tag: "refused by the library", commit: true, renamed: [["Macro. 002", "Q"]],
              names: ["Macro. 001", "Macro. 002", "Macro. 003"], chosen: 1 },
        ]
    }

    function test_renameThroughTheContextMenu(data) {
        openPage({ loadMacroIni: ["A" + down] })
        chooseMacro(1)
        mouseClick(rowOf(macroList(), 1), 20, 10, Qt.RightButton)
        tryCompare(menu(), "opacity", 1)
        mouseClick(findChild(menu(), "contextRow2"))
        var editor = findChild(rowOf(macroList(), 1), "fileListEditor")
        tryVerify(function() { return editor.visible && editor.activeFocus })
        keyClick(Qt.Key_Delete)
        keyClick("Q")
        ui_View.replies = replies({ loadMacroIni: ["A" + down],
                                    getMacroIniNames: data.names.map(function(n) { return n + ".bin" }) })
        if (data.commit) {
            keyClick(Qt.Key_Return)
            tryVerify(function() { return calls("ui_View.getMacroIniNames").length === 1 })
        } else {
            mouseClick(inPage("delayField"), 5, 5)
            tryVerify(function() { return !editor.visible })
        }
        compare(calls("ui_View.renameMacroIniFile"), data.renamed)
        var shown = []
        for (var i = 0; i < macroList().mdItems.count; ++i)
            shown.push(macroList().mdItems.get(i).textX)
        compare(shown, data.names)
        compare(page().currentMacro, data.chosen, "the renamed macro stays chosen")
        compare(page().getCurrentMacroName(), data.names[data.chosen])
        compare(rows(), ["A" + down], "its rows stay")
    }

    function test_translatedMenuLabels() {
        openPage({ loadMacroIni: [] })
        var strings = settings()._StringList.slice()
        strings[84] = "L"; strings[85] = "S"; strings[112] = "R"; strings[78] = "C"
        settings()._StringList = strings
        item("main_T7").translateStrings("x")
        compare(menu().labels, ["L", "S", "R", "C"])
    }

    // 31 presses and releases: 62 events between the start and the end word
    // fill the 128 bytes exactly; one more row does not fit.
    function test_sizeAgainstTheBlock_data() {
        var fill = []
        for (var i = 0; i < 31; ++i)
            fill.push("A" + down, "A" + up)
        return [
            { tag: "empty", lines: [], shown: "4 / 128", fits: true },
            { tag: "filling the block", lines: fill, shown: "128 / 128", fits: true },
            { tag: "one entry more", lines: fill.concat(["S" + down]), shown: "130 / 128", fits: false },
        ]
    }

    function test_sizeAgainstTheBlock(data) {
        openPage({ loadMacroIni: data.lines })
        var size = inPage("macroSize")
        verify(!size.visible, "no macro, no size")
        chooseMacro(0)
        verify(size.visible)
        compare(size.text, data.shown)
        compare(Qt.colorEqual(size.color, scene.globalSetting_color), data.fits)
    }

    function test_sizeFollowsEveryChange() {
        openPage({ loadMacroIni: ["A" + down, "A" + up] })
        chooseMacro(0)
        var size = inPage("macroSize")
        compare(size.text, "8 / 128")
        click("addDelayButton")
        compare(size.text, "12 / 128")
        click("recordButton")
        compare(size.text, "4 / 128")
        key(true, 22)
        compare(size.text, "6 / 128")
        click("stopButton")
        chooseRow(0)
        click("deleteButton")
        compare(size.text, "4 / 128")
    }
}
