import QtQuick
import QtTest
import "qrc:/modules/qml/T7"
import "qrc:/modules/qml/basic/DefaultStrings.js" as DefaultStrings

// The key definition page against the stand-in ui_View: how stored codes
// show in the assignment menu, dragging a key onto the drop box with real
// mouse events, what GAMING MODE off leaves working, macros with their run
// mode, apply, resets and a profile change.
SceneCase {
    id: mainIten
    name: "KeyDefinePage"

    property url sourceFnKeydefineBackground: skinFolder + "list_center/fnKeydefineBackground.png"
    property url sourceFram_2btn: skinFolder + "common/fram_2btn.png"
    function keyCapSource(keyType, selected) {
        return skinFolder + "model_kb/k" + keyType + (selected ? "-1.png" : "-0.png")
    }
    property var protects: []
    function setProtectUI(interval) { protects.push(interval) }

    // Five keys: A, B, C at positions 5, 6, 7; FN at 89 (never selectable);
    // VOL at 9, whose factory code is a media key.
    readonly property var hwDef: [5, 128,
                                  10, 20, 1, "A", 5, 4,
                                  60, 20, 1, "B", 6, 5,
                                  110, 20, 1, "C", 7, 6,
                                  160, 20, 2, "FN", 89, 0,
                                  210, 20, 2, "VOL", 9, 0x30E9]

    Component {
        id: pageComponent
        Page_KeyDefine {}
    }

    property var page: null

    // A fresh page: stored codes are the factory ones, gaming mode as given.
    function makePage(gaming, replies) {
        var r = { ui_82H_GetKeyboardMode: gaming ? 1 : 0,
                  getMacroIniNames: ["Macro 1.bin", "Macro 2.bin"],
                  "loadMacroIniConfig:Macro 1": [2, 1],
                  "loadMacroIniConfig:Macro 2": [3, 1],
                  "getKeydefine:5": [4, 0], "getKeydefine:6": [5, 0], "getKeydefine:7": [6, 0],
                  "getKeydefine:9": [0xE9, 0x30] }
        for (var name in replies)
            r[name] = replies[name]
        ui_View.replies = r
        protects = []
        animation_speed = 10
        page = createTemporaryObject(pageComponent, mainIten)
        verify(page)
        page.initUI(true, hwDef)
        ui_View.journal.clear()
        return page
    }

    function key(matrix) { return page.keyModel.getKey[matrix] }
    function part(name) {
        var found = findChild(page, name)
        verify(found, "no " + name)
        return found
    }

    // A test click does not move the pointer there first; a real pointer
    // crosses the key, so hover marks come and go as they would.
    function clickKey(matrix) {
        mouseMove(key(matrix))
        mouseClick(key(matrix))
    }

    // Presses a key, moves the pointer in steps to (x, y) of `target` and
    // releases it there.
    function dragKeyTo(matrix, target, x, y) {
        var from = key(matrix).mapToItem(mainIten, key(matrix).width / 2, key(matrix).height / 2)
        var to = target.mapToItem(mainIten, x, y)
        mousePress(mainIten, from.x, from.y)
        for (var i = 1; i <= 5; ++i)
            mouseMove(mainIten, from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5,
                      -1, Qt.LeftButton)
        mouseRelease(mainIten, to.x, to.y)
    }

    function chooseKind(index) {
        var list = part("kindList")
        mouseClick(findChild(list, "dropdownHeader"))
        tryCompare(list, "isSelect", true)
        mouseClick(findChild(list, "dropdownEntry" + index))
        tryCompare(list, "isSelect", false)
    }

    function chooseInFileList(button, row) {
        mouseClick(findChild(button, "fileListButtonHeader"))
        tryCompare(button, "isSelect", true)
        var entry = findChild(button, "fileListRow" + row)
        verify(entry, "no row " + row)
        mouseClick(entry)
        tryCompare(button, "isSelect", false)
    }

    // The one key matrix sent; the combination table is stored and sent
    // right after it.
    function sentMatrix() {
        var sent = calls("ui_View.ui_0C0DH_SetKeyMatrix")
        compare(sent.length, 1, "one key matrix sent")
        var names = callNames("ui_View.ui_")
        compare(names.slice(names.length - 2),
                ["ui_View.ui_0C0DH_SetKeyMatrix", "ui_View.ui_AAAAH_SetComboKeyMatrix"])
        var combo = calls("ui_View.ui_AAAAH_SetComboKeyMatrix")
        compare(combo[combo.length - 1][3], true, "the save form")
        return sent[0][0]
    }

    function test_keyCodeToUI_data() {
        return [
            { tag: "standard key", code: 5, combo: 0, kind: 0, shown: "B" },
            { tag: "standard key without a name", code: 0x99, combo: 0, kind: 0, shown: "【 KEYS 】" },
            { tag: "combination with two extras", code: 4, combo: 0x0605, kind: 3, shown: "A+B+C" },
            { tag: "combination with one extra", code: 4, combo: 0x0005, kind: 3, shown: "A+B" },
            { tag: "media key of the table", code: 0x30E9, kind: 1, media: 5, shown: "VOLUME UP" },
            { tag: "media key outside the table", code: 0x3001, kind: 1, media: -1, shown: "【 OPTIONS 】" },
            { tag: "macro found", code: 0x4103, kind: 2, macro: 1, shown: "Macro 2" },
            { tag: "macro, the last match wins", code: 0x4202, kind: 2, macro: 1, shown: "Macro 2",
              replies: { "loadMacroIniConfig:Macro 2": [2, 1] } },
            { tag: "macro missing", code: 0x4109, kind: 2, macro: -1, shown: "【 OPTIONS 】" },
            { tag: "macro with an unreadable configuration", code: 0x4102, kind: 2, macro: -1,
              shown: "【 OPTIONS 】", replies: { "loadMacroIniConfig:Macro 1": [] } },
            { tag: "unknown kind", code: 0x7005, kind: -1, shown: "【 OPTIONS 】" }
        ]
    }

    function test_keyCodeToUI(data) {
        var replies = data.replies || {}
        replies["getCurrentKeyMatrix:5"] = data.combo || 0
        makePage(true, replies)
        page.keyModel.curKeyMatrix = 5
        page.keyCodeToUI(data.code, 5)
        compare(page.kindIndex, data.kind)
        // The list header shows the placeholder for the combination field and
        // for an unknown kind.
        var header = findChild(part("kindList"), "dropdownHeaderText").text
        compare(header, (data.kind === 0 ? "KEYBOARD" : data.kind === 1 ? "MEDIA"
                       : data.kind === 2 ? "MACRO" : "【 OPTIONS 】"))
        if (data.kind === 0)
            compare(findChild(part("dropBox"), "keyInputText").text, data.shown)
        else if (data.kind === 3)
            compare(part("comboBox").keyname, data.shown)
        else if (data.kind === 1) {
            compare(part("mediaList").getCurIndex(), data.media)
            compare(findChild(part("mediaList"), "fileListButtonHeaderText").text, data.shown)
        } else if (data.kind === 2) {
            compare(part("macroList").getCurIndex(), data.macro)
            compare(findChild(part("macroList"), "fileListButtonHeaderText").text, data.shown)
        }
        // Only the editor of the kind is shown.
        compare([part("dropBox").visible, part("mediaList").visible, part("macroList").visible,
                 part("comboBox").visible],
                [0, 1, 2, 3].map(function(k) { return k === data.kind }))
    }

    function test_initReadsStoredCodesAndMode_data() {
        return [
            { tag: "gaming", mode: 1, gaming: true },
            { tag: "standard", mode: 0, gaming: false },
            { tag: "no answer", mode: undefined, gaming: false }
        ]
    }

    function test_initReadsStoredCodesAndMode(data) {
        // A one-byte list, an empty list and text numbers as QSettings gives.
        makePage(true, { ui_82H_GetKeyboardMode: data.mode, "getKeydefine:5": ["16", "65"],
                         "getKeydefine:6": [7], "getKeydefine:7": [] })
        compare(page.isGamingMode, data.gaming)
        compare(key(5).keyCode, 0x4110)
        compare(key(6).keyCode, 7)
        compare(key(7).keyCode, 0)
        compare(key(9).keyCode, 0x30E9)
        // Position 0 has no key: a placeholder that always sends 0.
        compare(key(0).matrix, -1)
        compare(page.keyModel.getKey.length, 128)
    }

    function test_dragOntoTheDropBox() {
        makePage(true)
        clickKey(5)
        compare(page.keyModel.curKeyMatrix, 5)
        var box = part("dropBox")
        var copy = part("dragCopy")

        // While dragging over the box: the copy is half transparent, the box
        // border lit, the dragged key raised.
        var from = key(6).mapToItem(mainIten, 15, 15)
        var over = box.mapToItem(mainIten, box.width / 2, box.height / 2)
        mousePress(mainIten, from.x, from.y)
        compare(page.keyModel.dragingKey, key(6))
        verify(copy.visible)
        compare(key(6).z, 1)
        mouseMove(mainIten, over.x, over.y, -1, Qt.LeftButton)
        verify(box.isIn)
        compare(copy.opacity, 0.5)
        // The copy keeps the point where the key was grabbed under the pointer.
        var grabbed = copy.mapToItem(mainIten, 15, 15)
        fuzzyCompare(grabbed.x, over.x, 0.5)
        fuzzyCompare(grabbed.y, over.y, 0.5)
        mouseRelease(mainIten, over.x, over.y)

        verify(!copy.visible)
        verify(!box.isIn)
        compare(key(5).keyCode, 5)
        compare(key(6).keyCode, 5)
        compare(page.keyModel.curKeyMatrix, 5, "the dragged key is not selected")
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix"), [[5, 0, 0, false]])
        compare(findChild(box, "keyInputText").text, "B")
        verify(Qt.colorEqual(findChild(key(5), "keyLabel").color, globalSetting_color))
        verify(Qt.colorEqual(findChild(key(6), "keyLabel").color, globalSetting_color_enable))

        // Another key selected: A keeps a half-transparent frame.
        clickKey(7)
        mouseMove(mainIten, 700, 420)
        var frame = findChild(key(5), "keyFrame")
        verify(frame.visible)
        compare(frame.opacity, 0.5)
        verify(findChild(key(7), "keyFrame").visible)
        compare(findChild(key(7), "keyFrame").opacity, 1.0)
        verify(!findChild(key(6), "keyFrame").visible)
    }

    function test_dropPlaces_data() {
        return [
            { tag: "top left corner", x: 0, y: 0, taken: true },
            { tag: "bottom right corner", x: 65, y: 23, taken: true },
            { tag: "just left of the box", x: -1, y: 10, taken: false },
            { tag: "just below the box", x: 30, y: 24, taken: false },
            { tag: "on the key picture", x: 30, y: -200, taken: false }
        ]
    }

    function test_dropPlaces(data) {
        makePage(true)
        clickKey(5)
        dragKeyTo(6, part("dropBox"), data.x, data.y)
        compare(key(5).keyCode, data.taken ? 5 : 4)
        compare(key(6).keyCode, 5)
        compare(page.keyModel.curKeyMatrix, 5)
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix").length, data.taken ? 1 : 0)
        verify(!part("dropBox").isIn)
        verify(!part("dragCopy").visible)
    }

    function test_dropOfAKeyThatIsNoStandardKey() {
        makePage(true)
        clickKey(5)
        dragKeyTo(9, part("dropBox"), 30, 10)
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix"), [[5, 0, 0, false]])
        compare(key(5).keyCode, 4)
    }

    function test_dropWhileTheDropBoxIsHidden() {
        makePage(true)
        clickKey(5)
        var box = part("dropBox")
        chooseKind(1)
        verify(!box.visible)
        dragKeyTo(6, box, 30, 10)
        compare(key(5).keyCode, 4)
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix").length, 0)
    }

    function test_gamingModeOff() {
        makePage(false)
        compare(page.isGamingMode, false)
        // The key picture still selects.
        clickKey(5)
        compare(page.keyModel.curKeyMatrix, 5)

        // The lists, the run-mode boxes, reset and apply do not react.
        var list = part("kindList")
        mouseClick(findChild(list, "dropdownHeader"))
        wait(50)
        verify(!list.listShown)
        page.keyCodeToUI(0x4103, 5)
        mouseClick(part("runMode2"))
        verify(part("runMode1").isSelect)
        verify(!part("runMode2").isSelect)
        mouseClick(findChild(part("macroList"), "fileListButtonHeader"))
        wait(50)
        verify(!part("macroList").listShown)
        mouseClick(part("resetButton"))
        mouseClick(part("applyButton"))
        compare(callNames("ui_View.ui_"), [])
        compare(protects, [])
        verify(part("assignmentMenu").enabled === false)
        compare(part("kindList").opacity, 0.2)

        // A drop onto the faded drop box still assigns; ALL SAVE still sends.
        page.keyCodeToUI(4, 5)
        dragKeyTo(6, part("dropBox"), 30, 10)
        compare(key(5).keyCode, 5)
        page.sendKeyMatrix()
        compare(sentMatrix()[10], 5)
    }

    function test_gamingModeSwitch() {
        makePage(false)
        var box = part("gamingMode")
        mouseClick(box)
        verify(page.isGamingMode)
        verify(part("assignmentMenu").enabled)
        mouseClick(box)
        verify(!page.isGamingMode)
        compare(calls("ui_View.ui_02H_SetKeyboardMode"), [[1], [0]])
        compare(calls("ui_View.playMedia_Index"), [], "no click sound")
    }

    function test_macroWithRunMode_data() {
        return [
            { tag: "one time", box: "runMode1", code: 0x4103 },
            { tag: "while held", box: "runMode2", code: 0x4203 }
        ]
    }

    function test_macroWithRunMode(data) {
        makePage(true)
        clickKey(5)
        chooseKind(2)
        verify(part("runModeBoxes").visible)
        mouseClick(part(data.box))
        verify(part(data.box).isSelect)
        compare(part("runMode1").isSelect, data.box === "runMode1")
        ui_View.journal.clear()
        chooseInFileList(part("macroList"), 1)
        compare(key(5).keyCode, data.code)
        compare(calls("ui_View.setMacroIniConfig"), [["Macro 2", [3, 1]]])
        compare(calls("ui_View.ui_10H_SetMacroKey"), [[3, "Macro 2"]])

        // Apply chooses the macro again, so the run mode ticked now counts.
        mouseClick(part("runMode1"))
        ui_View.journal.clear()
        mouseClick(part("applyButton"))
        compare(protects, [800])
        compare(calls("ui_View.ui_10H_SetMacroKey"), [[3, "Macro 2"]])
        var src = sentMatrix()
        compare(src.length, 256)
        compare([src[10], src[11]], [0x03, 0x41])
    }

    function test_macroThatCannotBeRead() {
        makePage(true, { "loadMacroIniConfig:Macro 2": [] })
        clickKey(5)
        chooseKind(2)
        chooseInFileList(part("macroList"), 1)
        compare(key(5).keyCode, 4)
        compare(calls("ui_View.ui_10H_SetMacroKey"), [])
        // Choosing the chosen entry again clears the choice and assigns nothing.
        chooseInFileList(part("macroList"), 0)
        compare(key(5).keyCode, 0x4102)
        ui_View.journal.clear()
        chooseInFileList(part("macroList"), 0)
        compare(part("macroList").getCurIndex(), -1)
        compare(key(5).keyCode, 0x4102)
        compare(calls("ui_View.ui_10H_SetMacroKey"), [])
    }

    function test_mediaAndClearing() {
        makePage(true)
        clickKey(5)
        chooseKind(1)
        chooseInFileList(part("mediaList"), 4)
        compare(key(5).keyCode, 0x30E2)
        chooseKind(0)
        mouseMove(mainIten, 700, 420)
        compare(findChild(part("dropBox"), "keyInputText").text, "【 KEYS 】")
        compare(part("mediaList").getCurIndex(), -1)
        compare(key(5).keyCode, 0x30E2, "choosing a kind changes no code")
        mouseClick(part("dropBox"))
        compare(key(5).keyCode, 0)
    }

    function test_combinationCapture() {
        makePage(true, { "getCurrentKeyMatrix:5": 0x0605, "getCurrentKeyMatrix:7": 0x0004 })
        clickKey(5)
        compare(page.kindIndex, 3)
        var combo = part("comboBox")
        mouseClick(findChild(combo, "comboField"))
        mainIten.msg_KB(true, 224)
        mainIten.msg_KB(false, 224)
        mainIten.msg_KB(true, 6)
        compare(combo.keyname, "L-CTRL+C")
        mouseClick(findChild(combo, "comboApply"))
        compare(key(5).keyCode, 224)
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix"), [[5, 6, 0, false]])

        // Another key with a combination: its apply mark without a capture
        // does not hand it the keys captured for A.
        clickKey(7)
        compare(page.kindIndex, 3)
        mouseClick(findChild(combo, "comboApply"))
        compare(key(7).keyCode, 6)
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix").length, 1)
        // A capture without keys clears the combination and keeps the code.
        mouseClick(findChild(combo, "comboField"))
        mouseClick(findChild(combo, "comboApply"))
        compare(key(7).keyCode, 6)
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix")[1], [7, 0, 0, false])
    }

    function test_key89IgnoresClicks() {
        makePage(true)
        clickKey(5)
        ui_View.journal.clear()
        clickKey(89)
        compare(page.keyModel.curKeyMatrix, 5)
        mousePress(key(89))
        compare(page.keyModel.dragingKey, null)
        mouseRelease(key(89))
        verify(!findChild(key(89), "keyFrame").visible)
        compare(callNames("ui_View."), [])
    }

    function test_applySendsEveryPosition() {
        // Every position stores 9, also those without a key.
        makePage(true, { getKeydefine: [9, 0], "getKeydefine:5": [9, 0], "getKeydefine:6": [9, 0],
                         "getKeydefine:7": [9, 0] })
        clickKey(5)
        mouseClick(part("applyButton"))
        compare(protects, [800])
        var src = sentMatrix()
        compare(src.length, 256)
        for (var m = 0; m < 128; ++m) {
            var expected = [5, 6, 7, 89].indexOf(m) >= 0 ? [9, 0] : m === 9 ? [0xE9, 0x30] : [0, 0]
            compare([src[2 * m], src[2 * m + 1]], expected, "position " + m)
        }
    }

    function test_resets() {
        makePage(true, { "getKeydefine:5": [5, 0], "getKeydefine:6": [0, 0], "getKeydefine:9": [4, 0] })
        clickKey(5)
        mouseClick(part("resetButton"))
        compare(key(5).keyCode, 4)
        compare(key(6).keyCode, 0)
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix"), [[5, 0, 0, false]])
        compare(findChild(part("dropBox"), "keyInputText").text, "A")

        ui_View.journal.clear()
        page.resetAll()
        compare([key(5).keyCode, key(6).keyCode, key(7).keyCode, key(9).keyCode], [4, 5, 6, 0x30E9])
        compare(calls("ui_View.getComboKey"), [[true]])
        compare(calls("ui_View.ui_0C0DH_SetKeyMatrix"), [], "nothing is sent")
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix"), [], "nothing is stored")
    }

    function test_profileChangeKeepsModelAndSelection() {
        makePage(true)
        clickKey(7)
        var keyC = key(7)
        ui_View.replies = Object.assign({}, ui_View.replies,
                                        { "getKeydefine:7": [0xB5, 0x30], "getKeydefine:5": [] })
        page.initUI()
        compare(key(7), keyC)
        compare(page.keyModel.curKeyMatrix, 7)
        compare(keyC.keyCode, 0x30B5)
        compare(key(5).keyCode, 0)
        compare(page.kindIndex, 1)
        compare(part("mediaList").getCurIndex(), 0)
        compare(calls("ui_View.getComboKey"), [[false]])
    }

    function test_badInput_data() {
        return [
            { tag: "no layout", hwDef: [], keys: 0, slots: 0 },
            { tag: "cut in the middle of a key", hwDef: [3, 128, 10, 20, 1, "A", 5, 4, 60, 20, 1], keys: 1, slots: 128 },
            { tag: "odd entries", hwDef: [4, 128, 10, 20, 1, "A", 5, 4, "x", 20, 1, "B", 6, 5,
                                          110, 20, 1, "C", 500, 6, 160, 20, 1, "D", 5, 7], keys: 1, slots: 128 },
            { tag: "more slots than the keyboard has", hwDef: [2, 4000, 10, 20, 1, "A", 100, 4,
                                                               60, 20, 1, "B", 300, 5], keys: 1, slots: 128 }
        ]
    }

    function test_badInput(data) {
        ui_View.replies = { getMacroIniNames: "not a list", getKeydefine: ["x"],
                            getCurrentKeyMatrix: "junk", ui_82H_GetKeyboardMode: "?" }
        page = createTemporaryObject(pageComponent, mainIten)
        page.initUI(true, data.hwDef)
        var keys = page.keyModel.getKey.filter(function(k) { return k.matrix >= 0 })
        compare(keys.length, data.keys)
        compare(page.keyModel.getKey.length, data.slots)
        compare(page.isGamingMode, false)
        page.sendKeyMatrix()
        compare(calls("ui_View.ui_0C0DH_SetKeyMatrix")[0][0].length, 256)
        // A drop with the selection on a position without a key leaves its
        // code at 0.
        if (data.keys > 0) {
            page.keyModel.curKeyMatrix = 0
            page.dropKey(keys[0])
            compare(page.keyModel.getKey[0].keyCode, 0)
            page.sendKeyMatrix()
            compare(calls("ui_View.ui_0C0DH_SetKeyMatrix")[1][0].slice(0, 2), [0, 0])
        }
    }

    function test_runModeTexts_data() {
        return [
            { tag: "English", english: true, first: "Macro runs one-time after pressing the button" },
            { tag: "Persian", english: false, first: "دستورات ماکرو یک بار پس از فشردن کلید اجرا شود." }
        ]
    }

    function test_runModeTexts(data) {
        makePage(true)
        isEnglish = data.english
        compare(part("runMode1").chkStr, data.first)
        verify(!part("runMode3").visible)
        page.keyCodeToUI(0x4103, 0)
        verify(part("runMode2").visible)
    }

    function test_translateStrings() {
        makePage(true)
        var strings = globalSetting_stringList.slice()
        strings[46] = "TASTATUR"
        strings[56] = "NÄCHSTER"
        globalSetting_stringList = strings
        page.translateStrings()
        page.keyCodeToUI(4, 5)
        compare(findChild(part("kindList"), "dropdownHeaderText").text, "TASTATUR")
        page.keyCodeToUI(0x30B5, 5)
        compare(findChild(part("mediaList"), "fileListButtonHeaderText").text, "NÄCHSTER")
        globalSetting_stringList = DefaultStrings.list
    }
}
