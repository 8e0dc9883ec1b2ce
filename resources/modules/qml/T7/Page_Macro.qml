import QtQuick
import "../common"

// The macro editor: the macro library on the left, the actions of the chosen
// macro on the right, the editing column beside them. Every change of the
// actions is stored at once. The page sees every key typed anywhere, so key
// events go nowhere but into the rows of a macro being recorded and into the
// key detection field.
Item {
    id: pageMacro

    // Recording appends every named key event to the actions.
    property bool isRecordStart: false
    // The clipboard: one action line, "" when empty.
    property string scrapbook: ""
    // True: the clipboard came from COPY and survives a paste; false: from
    // CUT, and the paste empties it.
    property bool isUnlimitedCopy: true

    // The chosen macro's actions once encoded for the keyboard, against the
    // one block the keyboard keeps for a macro.
    property int encodedSize: 0
    property int blockSize: 128
    readonly property bool fitsTheKeyboard: encodedSize <= blockSize
    readonly property color warningColor: "#FFFF5050"

    readonly property int currentMacro: macroList.lvItems.currentIndex
    readonly property bool hasMacro: currentMacro >= 0 && currentMacro < macroModel.count
    readonly property int currentRow: actionList.lvItems.currentIndex
    readonly property bool hasRow: currentRow >= 0 && currentRow < actionModel.count

    // The command is always the last ten characters of an action line.
    readonly property string tagDown: "    [Down]"
    readonly property string tagUp: "      [Up]"
    readonly property string tagDelay: "   [Delay]"
    readonly property int tagLength: 10
    readonly property int minDelay: 10

    // The delay the add button inserts; the field may hold a pending edit.
    property int delayValue: 1000

    width: 759
    height: 396

    // ---- Page functions.

    function initUI() {
        isRecordStart = false
        refreshMacroFiles()
        mouseList.setCurIndex(0)
        delayValue = 1000
        delayInput.text = String(delayValue)
        translateStrings()
    }

    function translateStrings() {
        var indexes = [84, 85, 112, 78]
        var labels = new Array(indexes.length)
        for (var i = 0; i < indexes.length; ++i)
            labels[i] = String(globalSetting_stringList[indexes[i]])
        contextMenu.labels = labels
    }

    // Every global key event, press or release.
    function detectKeyboard(isDown, usbCode) {
        keyInput.detectKeyboard(isDown, usbCode)
        if (!isRecordStart)
            return
        var name = _KeyCodeString.keycodeTostr(usbCode)
        if (name === undefined)
            return
        actionModel.append({ textX: name, textR: isDown ? tagDown : tagUp })
    }

    // The library as it is on disk; no macro is chosen afterwards, so no
    // actions are shown either.
    function refreshMacroFiles() {
        fillMacroList(macroStems())
        macroList.lvItems.currentIndex = -1
        refreshMacroActions()
    }

    function refreshMacroActions() {
        actionModel.clear()
        actionList.lvItems.currentIndex = -1
        var name = getCurrentMacroName()
        var lines = name === undefined ? [] : ui_View.loadMacroIni(name)
        if (lines && typeof lines.length === "number") {
            for (var i = 0; i < lines.length; ++i)
                actionModel.append(splitLine(lines[i]))
        }
        refreshSize()
    }

    function getCurrentMacroName() {
        return macroName(currentMacro)
    }

    function getAllMacroActions() {
        var lines = new Array(actionModel.count)
        for (var i = 0; i < actionModel.count; ++i)
            lines[i] = lineOf(i)
        return lines
    }

    function getCurrentMacroActions() {
        return hasRow ? lineOf(currentRow) : undefined
    }

    // ---- Action lines and rows.

    // The library's macro names: its file names without their extension.
    function macroStems() {
        var names = ui_View.getMacroIniNames()
        var stems = []
        if (names && typeof names.length === "number") {
            for (var i = 0; i < names.length; ++i) {
                var file = String(names[i])
                stems.push(file.slice(0, Math.max(0, file.length - 4)))
            }
        }
        return stems
    }

    function fillMacroList(stems) {
        macroModel.clear()
        for (var i = 0; i < stems.length; ++i)
            macroModel.append({ textX: stems[i], textR: "" })
    }

    function macroName(index) {
        if (index < 0 || index >= macroModel.count)
            return undefined
        return String(macroModel.get(index).textX)
    }

    function splitLine(line) {
        var text = String(line)
        var cut = Math.max(0, text.length - tagLength)
        return { textX: text.slice(0, cut), textR: text.slice(cut) }
    }

    function lineOf(row) {
        var entry = actionModel.get(row)
        return String(entry.textX) + String(entry.textR)
    }

    // New rows go before the chosen row, which stays chosen, or at the end.
    function insertRows(rows) {
        var chosen = hasRow ? currentRow : -1
        var at = chosen >= 0 ? chosen : actionModel.count
        for (var i = 0; i < rows.length; ++i)
            actionModel.insert(at + i, rows[i])
        actionList.lvItems.currentIndex = chosen >= 0 ? chosen + rows.length : -1
    }

    // The row that moves into the removed row's place becomes chosen.
    function removeChosenRow() {
        if (!hasRow)
            return
        var row = currentRow
        actionModel.remove(row)
        actionList.lvItems.currentIndex = actionModel.count === 0 ? -1 : Math.min(row, actionModel.count - 1)
    }

    function pressAndRelease(name) {
        return [{ textX: name, textR: tagDown }, { textX: name, textR: tagUp }]
    }

    // Stores the actions; what could not be stored is not shown either.
    function saveActions() {
        var saved = ui_View.saveMacroIni(getCurrentMacroName(), getAllMacroActions())
        if (!saved) {
            actionModel.clear()
            actionList.lvItems.currentIndex = -1
        }
    }

    function refreshSize() {
        var answer = ui_View.macroIncodeSize(getAllMacroActions())
        if (!answer || typeof answer.length !== "number" || answer.length < 2)
            return
        var size = Number(answer[0]), block = Number(answer[1])
        if (isFinite(size) && isFinite(block)) {
            encodedSize = size
            blockSize = block
        }
    }

    // ---- What the buttons do.

    function startRecording() {
        actionModel.clear()
        actionList.lvItems.currentIndex = -1
        if (getCurrentMacroName() !== undefined)
            isRecordStart = true
    }

    function stopRecording() {
        isRecordStart = false
        saveActions()
    }

    function addKey() {
        var name = _KeyCodeString.keycodeTostr(keyInput.tmpKeycodeUSB)
        if (name === undefined)
            return
        insertRows(pressAndRelease(name))
        saveActions()
    }

    // Return in the field, and the add button before it adds.
    function takeDelay() {
        var typed = parseInt(delayInput.text, 10)
        delayValue = Math.max(isFinite(typed) ? typed : 0, minDelay)
        delayInput.text = String(delayValue)
    }

    function addDelay() {
        takeDelay()
        insertRows([{ textX: String(delayValue), textR: tagDelay }])
        saveActions()
    }

    function addMouseButton() {
        var name = _KeyCodeString.mousecodeTostr(0xF0 + mouseList.getCurIndex())
        if (name === undefined)
            return
        insertRows(pressAndRelease(name))
        saveActions()
    }

    function deleteRow() {
        removeChosenRow()
        saveActions()
    }

    function cutRow() {
        if (!hasRow)
            return
        scrapbook = lineOf(currentRow)
        isUnlimitedCopy = false
        removeChosenRow()
        saveActions()
    }

    function copyRow() {
        if (!hasRow)
            return
        scrapbook = lineOf(currentRow)
        isUnlimitedCopy = true
    }

    function pasteRow() {
        if (scrapbook === "" || !hasMacro)
            return
        insertRows([splitLine(scrapbook)])
        if (!isUnlimitedCopy)
            scrapbook = ""
        saveActions()
    }

    // ---- The macro list's context menu.

    function openContextMenu(index) {
        var view = macroList.lvItems
        contextMenu.open(74, index * 20 - (view.contentY - view.originY) + 40, index)
    }

    function contextAction(row) {
        var slot = contextMenu.slot
        var name = macroName(slot)
        if (name === undefined)
            return
        if (row === 0) {
            ui_View.loadMacroIniFromFile(name)
            if (slot === currentMacro)
                refreshMacroActions()
        } else if (row === 1) {
            ui_View.saveMacroIniToFile(name)
        } else if (row === 2) {
            macroList.editFileName(slot)
        }
    }

    // The list shows what is on disk afterwards: a rename the library
    // refused leaves the old name. The chosen macro stays chosen under
    // whichever name it now has.
    function renameMacro(index, oldName, newName) {
        var chosenRenamed = currentMacro === index
        var chosen = chosenRenamed ? oldName : getCurrentMacroName()
        if (newName !== oldName && newName !== "")
            ui_View.renameMacroIniFile(oldName, newName)
        var stems = macroStems()
        var renamed = stems.indexOf(newName) >= 0 && stems.indexOf(oldName) < 0
        var wanted = (chosenRenamed && renamed) ? newName : chosen
        fillMacroList(stems)
        var keep = stems.indexOf(wanted)
        macroList.lvItems.currentIndex = keep
        if (keep < 0 && chosen !== undefined)
            refreshMacroActions()
    }

    ListModel { id: macroModel }
    ListModel { id: actionModel }

    Connections {
        target: actionModel
        function onCountChanged() { pageMacro.refreshSize() }
    }

    ListModel {
        id: mouseModel
        ListElement { textX: "MOUSE【 LEFT 】" }
        ListElement { textX: "MOUSE【 RIGHT 】" }
        ListElement { textX: "MOUSE【 MIDDLE 】" }
        ListElement { textX: "MOUSE【 BACKWARD 】" }
        ListElement { textX: "MOUSE【 FORWARD 】" }
    }

    SkinImage {
        image: sourceFnCommonBackground
    }

    // ---- The macro list.

    Item {
        id: macroColumn
        x: 40
        y: 14
        width: 141
        height: 228

        Rectangle {
            anchors.fill: parent
            color: "#80000000"
        }

        Text {
            objectName: "macroHeader"
            x: 0
            y: 0
            width: 141
            height: 26
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: globalSetting_stringList[44]
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            font.bold: true
            color: globalSetting_color
        }

        FileList {
            id: macroList
            objectName: "macroList"
            y: 26
            width: 141
            height: 198
            color: "transparent"
            mdItems: macroModel
            enabled: !pageMacro.isRecordStart
            onListElementClicked: pageMacro.refreshMacroActions()
            onListElementRightBtnClicked: function(index) { pageMacro.openContextMenu(index) }
            // The list is rebuilt after the row has finished its edit.
            property int renamingIndex: -1
            onEditFileName_start: function(tarIndex) { renamingIndex = tarIndex }
            onEditFileName_completed: function(oldName, newName) {
                Qt.callLater(pageMacro.renameMacro, renamingIndex, oldName, newName)
            }
        }
    }

    // ---- The action list, with RECORD and STOP and the encoded size in its
    // ---- header bar.

    Item {
        id: actionColumn
        x: 200
        y: 14
        width: 141
        height: 228

        Rectangle {
            anchors.fill: parent
            color: "#80000000"
        }

        Text {
            id: actionHeader
            objectName: "actionHeader"
            x: 6
            y: 0
            height: 26
            verticalAlignment: Text.AlignVCenter
            text: globalSetting_stringList[45]
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            font.bold: true
            color: globalSetting_color
        }

        Text {
            id: sizeText
            objectName: "macroSize"
            // Right of the header bar, where the column beside it has
            // nothing yet.
            x: actionColumn.width + 5
            anchors.verticalCenter: actionHeader.verticalCenter
            visible: pageMacro.hasMacro
            text: pageMacro.encodedSize + " / " + pageMacro.blockSize
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            font.bold: true
            color: pageMacro.fitsTheKeyboard ? globalSetting_color : pageMacro.warningColor
        }

        Button_2state {
            id: recordButton
            objectName: "recordButton"
            x: 141 - 2 * 22 - 2
            anchors.verticalCenter: actionHeader.verticalCenter
            width: 21
            height: 21
            source0: sourceRecord_0
            source1: sourceRecord_1
            enabled: pageMacro.hasMacro && !pageMacro.isRecordStart
            onClicked: pageMacro.startRecording()
        }

        Button_2state {
            id: stopButton
            objectName: "stopButton"
            x: 141 - 22 - 2
            anchors.verticalCenter: actionHeader.verticalCenter
            width: 21
            height: 21
            source0: sourceStop_0
            source1: sourceStop_1
            enabled: pageMacro.isRecordStart
            onClicked: pageMacro.stopRecording()
        }

        FileList {
            id: actionList
            objectName: "actionList"
            y: 26
            width: 141
            height: 198
            color: "transparent"
            mdItems: actionModel
            centreBesideTextR: true
        }
    }

    // ---- The editing column.

    Item {
        id: editColumn
        x: 372
        y: 40
        width: 180
        height: 220

        KeyInput_2 {
            id: keyInput
            objectName: "keyInput"
            x: 0
            y: 0
        }

        FramedButton {
            objectName: "addKeyButton"
            source0: sourceAdd_0
            source1: sourceAdd_1
            x: 156
            y: 1
            buttonEnabled: pageMacro.hasMacro && keyInput.tmpKeycodeUSB !== 0
            onClicked: pageMacro.addKey()
        }

        SkinImage {
            id: delayField
            objectName: "delayField"
            y: 30
            width: 151
            height: 23
            image: sourceSlider_BASE

            Row {
                anchors.centerIn: parent
                Text {
                    id: delayBefore
                    text: "DELAY【 "
                    font.family: globalSetting_fontFamily
                    font.pixelSize: globalSetting_size
                    font.bold: true
                    color: delayInput.activeFocus ? globalSetting_color : globalSetting_color_enable
                }
                TextInput {
                    id: delayInput
                    objectName: "delayInput"
                    width: Math.max(contentWidth, 8)
                    text: "1000"
                    maximumLength: 5
                    selectByMouse: true
                    inputMethodHints: Qt.ImhDigitsOnly
                    // 0 ... 65535: anything else cannot be typed at all.
                    validator: RegularExpressionValidator {
                        regularExpression: /(6553[0-5]|655[0-2][0-9]|65[0-4][0-9]{2}|6[0-4][0-9]{3}|[1-5][0-9]{4}|[0-9]{1,4})?/
                    }
                    font.family: globalSetting_fontFamily
                    font.pixelSize: globalSetting_size
                    font.bold: true
                    color: globalSetting_color
                    selectionColor: globalSetting_color
                    selectedTextColor: "black"
                    onAccepted: pageMacro.takeDelay()
                }
                Text {
                    text: " 】ms"
                    font: delayBefore.font
                    color: delayBefore.color
                }
            }
        }

        FramedButton {
            objectName: "addDelayButton"
            source0: sourceAdd_0
            source1: sourceAdd_1
            x: 156
            y: 31
            buttonEnabled: pageMacro.hasMacro
            onClicked: pageMacro.addDelay()
        }

        FramedButton {
            objectName: "addMouseButton"
            source0: sourceAdd_0
            source1: sourceAdd_1
            x: 156
            y: 61
            buttonEnabled: pageMacro.hasMacro && mouseList.defaultIndex >= 0 && mouseList.defaultIndex < mouseModel.count
            onClicked: pageMacro.addMouseButton()
        }

        // The four edit buttons, 22 px apart, each with its label while
        // hovered; PASTE's only while it can paste.
        Column {
            id: editButtons
            y: 96
            spacing: 1

            FramedButton {
                objectName: "deleteButton"
                source0: sourceSolid_delete_0
                source1: sourceSolid_delete_1
                label: globalSetting_stringList[80]
                buttonEnabled: pageMacro.hasRow
                onClicked: pageMacro.deleteRow()
            }
            FramedButton {
                objectName: "cutButton"
                source0: sourceSolid_cut_0
                source1: sourceSolid_cut_1
                label: globalSetting_stringList[81]
                buttonEnabled: pageMacro.hasRow
                onClicked: pageMacro.cutRow()
            }
            FramedButton {
                objectName: "pasteButton"
                source0: sourceSolid_paste_0
                source1: sourceSolid_paste_1
                label: globalSetting_stringList[82]
                labelOnlyWhileEnabled: true
                buttonEnabled: pageMacro.scrapbook !== "" && pageMacro.hasMacro
                onClicked: pageMacro.pasteRow()
            }
            FramedButton {
                objectName: "copyButton"
                source0: sourceSolid_copy_0
                source1: sourceSolid_copy_1
                label: globalSetting_stringList[83]
                buttonEnabled: pageMacro.hasRow
                onClicked: pageMacro.copyRow()
            }
        }

        // Last, so that its list drops over the buttons below it.
        DropdownList {
            id: mouseList
            objectName: "mouseList"
            y: 60
            z: listShown ? 10 : 0
            mdItems: mouseModel
            defaultIndex: 0
        }
    }

    ContextMenu {
        id: contextMenu
        objectName: "macroContextMenu"
        labels: ["LOAD", "SAVE", "RENAME", "CANCEL"]
        onRowClicked: function(row) { pageMacro.contextAction(row) }
    }
}
