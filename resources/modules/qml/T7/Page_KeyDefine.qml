import QtQuick
import "../common"

// The key definition page: select a key of the picture and give it another
// job: another key (drag that key onto the drop box), a media key, a macro
// of the library with its run mode, a combination of keys, or nothing.
// Changed codes live in the keys until apply (or ALL SAVE) sends the whole
// matrix; combinations change at once in the native table.
Item {
    id: page

    // The media keys: list entry k shows string 56 + k and gives code k.
    readonly property var mediaCodes: [0x30B5, 0x30B6, 0x30B7, 0x30CD, 0x30E2, 0x30E9,
                                       0x30EA, 0x3183, 0x318A, 0x3192, 0x3194, 0x3221,
                                       0x3223, 0x3224, 0x3225, 0x3226, 0x3227, 0x322A]
    readonly property int firstMediaString: 56
    // The first list: keyboard (drop box), media, macro; index 3, which the
    // list has no entry for, shows the combination field.
    readonly property var kindStrings: [46, 48, 50]
    readonly property int kindKeyboard: 0
    readonly property int kindMedia: 1
    readonly property int kindMacro: 2
    readonly property int kindCombo: 3

    // Run modes 1 to 3; the third is never offered.
    readonly property var runModeTexts: [
        "Macro runs one-time after pressing the button",
        "Macro runs endless loop until button is released",
        "Macro runs endless loop until any button is pressed"]
    readonly property var runModeTextsRtl: [
        "دستورات ماکرو یک بار پس از فشردن کلید اجرا شود.",
        "دستورات ماکرو تا زمانی که کلید فشرده شده ادامه دارد.",
        "دستورات ماکرو تا زمانی که کلید دیگری فشرده شود ادامه دارد."]
    property int runMode: 1

    property bool isGamingMode: false
    readonly property int kindIndex: kindList.defaultIndex
    readonly property alias keyModel: kbModel

    // A capture was started in the combination field since the field last
    // showed a key; only such a capture is applied.
    property bool comboCaptured: false

    // The pointer of the running drag, in page coordinates.
    property real dragX: 0
    property real dragY: 0
    property bool dragOverDropBox: false

    function asList(value) {
        return (value && typeof value === "object" && typeof value.length === "number") ? value : []
    }

    // Two stored bytes, low first, as one code; a short list gives 0 for
    // what is missing.
    function codeOfBytes(bytes) {
        var b = asList(bytes)
        return (Number(b[0]) & 0xFF) | ((Number(b[1]) << 8) & 0xFF00)
    }

    function selectedKey() {
        var slot = kbModel.curKeyMatrix
        return kbModel.isKey(slot) ? kbModel.getKey[slot] : null
    }

    function setSelectedCode(code) {
        var key = selectedKey()
        if (key !== null)
            key.keyCode = code
    }

    // ---- Filling the page.

    function initUI(isFirst, hwDef) {
        if (isFirst === true)
            kbModel.initUI(hwDef)
        refreshMacroFiles()
        ui_View.getComboKey(false)
        var keys = kbModel.getKey
        for (var i = 0; i < keys.length; ++i) {
            if (kbModel.isKey(i))
                keys[i].keyCode = codeOfBytes(ui_View.getKeydefine(i))
        }
        var selected = selectedKey()
        keyCodeToUI(selected !== null ? selected.keyCode : 0, kbModel.curKeyMatrix)
        var mode = Number(ui_View.ui_82H_GetKeyboardMode())
        isGamingMode = isFinite(mode) && mode !== 0
    }

    function translateStrings() {
        for (var i = 0; i < kindStrings.length && i < kindItems.count; ++i)
            kindItems.setProperty(i, "textX", String(globalSetting_stringList[kindStrings[i]]))
        for (var k = 0; k < mediaItems.count; ++k)
            mediaItems.setProperty(k, "textX", String(globalSetting_stringList[firstMediaString + k]))
    }

    // The macro list from the library's file names, without their
    // four-character extension. The choice follows its name.
    function refreshMacroFiles() {
        var chosen = macroList.getCurIndex()
        var chosenName = (chosen >= 0 && chosen < macroItems.count) ? macroItems.get(chosen).textX : undefined
        var names = asList(ui_View.getMacroIniNames())
        macroItems.clear()
        var again = -1
        for (var i = 0; i < names.length; ++i) {
            if (names[i] === undefined || names[i] === null)
                continue
            var name = String(names[i])
            name = name.substring(0, Math.max(0, name.length - 4))
            if (name === chosenName)
                again = macroItems.count
            macroItems.append({ textX: name, textR: "" })
        }
        macroList.setCurIndex(again)
    }

    function macroName(index) {
        return (index >= 0 && index < macroItems.count) ? macroItems.get(index).textX : undefined
    }

    // The configuration of a macro: [device slot, stored repeat], or
    // undefined when it cannot be read or names no device slot.
    function macroConfig(name) {
        var config = asList(ui_View.loadMacroIniConfig(name))
        if (config.length < 2)
            return undefined
        var slot = Number(config[0])
        if (!(slot >= 0 && slot <= 0xFF && Math.floor(slot) === slot))
            return undefined
        return config
    }

    // Shows a code in the assignment menu, for the selected slot.
    function keyCodeToUI(code, slot) {
        comboCaptured = false
        var value = Number(code) & 0xFFFF
        var kind = value & 0xF000
        if (kind === 0x0000) {
            var combo = Number(ui_View.getCurrentKeyMatrix(slot))
            if (isFinite(combo) && combo > 0) {
                comboBox.setKeycodeUSB(value & 0xFF, combo & 0xFF, (combo >> 8) & 0xFF)
                kindList.setCurIndex(kindCombo)
            } else {
                dropBox.setKeycodeUSB(value & 0xFF)
                kindList.setCurIndex(kindKeyboard)
            }
        } else if (kind === 0x3000) {
            mediaList.setCurIndex(mediaCodes.indexOf(value))
            kindList.setCurIndex(kindMedia)
        } else if (kind === 0x4000) {
            refreshMacroFiles()
            var found = -1
            for (var i = 0; i < macroItems.count; ++i) {
                var config = macroConfig(macroName(i))
                if (config !== undefined && (Number(config[0]) & 0xFF) === (value & 0xFF))
                    found = i
            }
            macroList.setCurIndex(found)
            kindList.setCurIndex(kindMacro)
        } else {
            kindList.setCurIndex(-1)
        }
    }

    // ---- Assigning.

    function kindChosen() {
        dropBox.keycodeUSB = -1
        mediaList.setCurIndex(-1)
        macroList.setCurIndex(-1)
        comboBox.keyname = comboBox.prompt
    }

    function dragMoved(key, x, y, isDropped) {
        var p = kbModel.mapToItem(page, x, y)
        dragX = p.x
        dragY = p.y
        var q = kbModel.mapToItem(dropBox, x, y)
        // Edges included.
        var inside = dropBox.visible && q.x >= 0 && q.x <= dropBox.width && q.y >= 0 && q.y <= dropBox.height
        dragOverDropBox = inside && !isDropped
        if (isDropped && inside)
            dropKey(key)
    }

    // A key dropped onto the drop box gives the selected slot its factory
    // code; one whose factory code is no standard key only clears the
    // slot's combination.
    function dropKey(key) {
        ui_View.ui_AAAAH_SetComboKeyMatrix(kbModel.curKeyMatrix, 0, 0, false)
        var code = key.keyCode_Default
        if ((code & 0xFF00) !== 0)
            return
        setSelectedCode(code)
        dropBox.setKeycodeUSB(code)
    }

    function mediaChosen(index) {
        if (index >= 0 && index < mediaCodes.length)
            setSelectedCode(mediaCodes[index])
    }

    function macroChosen(index) {
        var name = macroName(index)
        if (name === undefined)
            return
        var config = macroConfig(name)
        if (config === undefined)
            return
        ui_View.setMacroIniConfig(name, config)
        ui_View.ui_10H_SetMacroKey(config[0], name)
        setSelectedCode(0x4000 | ((runMode << 8) & 0x0F00) | (Number(config[0]) & 0xFF))
    }

    // The apply mark after a capture. Without one it would give this key
    // the keys last captured for another.
    function comboApplied() {
        if (!comboCaptured)
            return
        comboCaptured = false
        if (comboBox.keycodeUSB0 !== 0)
            setSelectedCode(comboBox.keycodeUSB0 & 0xFF)
        ui_View.ui_AAAAH_SetComboKeyMatrix(kbModel.curKeyMatrix, comboBox.keycodeUSB1, comboBox.keycodeUSB2,
                                           false)
    }

    function runModeChosen(mode) {
        runMode = mode
        var boxes = [runMode1, runMode2, runMode3]
        for (var i = 0; i < boxes.length; ++i)
            boxes[i].isSelect = (i + 1 === mode)
    }

    function gamingModeClicked() {
        isGamingMode = !isGamingMode
        ui_View.ui_02H_SetKeyboardMode(isGamingMode ? 1 : 0)
    }

    // ---- Resetting and sending.

    function resetKey() {
        var slot = kbModel.curKeyMatrix
        ui_View.ui_AAAAH_SetComboKeyMatrix(slot, 0, 0, false)
        var key = selectedKey()
        if (key !== null)
            key.keyCode = key.keyCode_Default
        keyCodeToUI(key !== null ? key.keyCode : 0, slot)
    }

    // ALL RESET: every key back to its factory code, no combinations.
    // Nothing is sent.
    function resetAll() {
        ui_View.getComboKey(true)
        var keys = kbModel.getKey
        for (var i = 0; i < keys.length; ++i) {
            if (kbModel.isKey(i))
                keys[i].keyCode = keys[i].keyCode_Default
        }
        var key = selectedKey()
        keyCodeToUI(key !== null ? key.keyCode : 0, kbModel.curKeyMatrix)
    }

    // ALL SAVE's step: the whole matrix, two bytes per position, low first;
    // a position without a key sends 0. The combinations, changed so far
    // only in the native table, go with it: stored in the profile and sent,
    // or they would be lost at the next profile change or start.
    function sendKeyMatrix() {
        var src = []
        for (var i = 0; i < kbModel.maxSlots; ++i) {
            var code = kbModel.isKey(i) ? kbModel.getKey[i].keyCode : 0
            src.push(code & 0xFF, (code >> 8) & 0xFF)
        }
        ui_View.ui_0C0DH_SetKeyMatrix(src)
        ui_View.ui_AAAAH_SetComboKeyMatrix(0, 0, 0, true)
    }

    // The apply button. A macro is chosen again first, so a changed run
    // mode takes effect.
    function apply() {
        mainIten.setProtectUI(800)
        if (kindIndex === kindMacro && macroList.getCurIndex() >= 0)
            macroChosen(macroList.getCurIndex())
        sendKeyMatrix()
    }

    width: 759
    height: 442

    Component.onCompleted: {
        for (var i = 0; i < kindStrings.length; ++i)
            kindItems.append({ textX: "" })
        for (var k = 0; k < mediaCodes.length; ++k)
            mediaItems.append({ textX: "", textR: "" })
        translateStrings()
    }

    ListModel { id: kindItems }
    ListModel { id: mediaItems }
    ListModel { id: macroItems }

    SkinImage { image: sourceFnKeydefineBackground }

    Model_KeyDefine_T7 {
        id: kbModel
        objectName: "keyModel"
        x: 10
        y: 13
        onDragKey: function(key, x, y, isDropped) { page.dragMoved(key, x, y, isDropped) }
        onKeyClicked: function(key) { page.keyCodeToUI(key.keyCode, key.matrix) }
    }

    // ---- The assignment menu: works only in gaming mode.
    Item {
        id: menu
        objectName: "assignmentMenu"
        anchors.fill: parent
        enabled: page.isGamingMode

        Item {
            id: editors
            x: 190
            y: 290
            width: 180
            height: 23
            z: (mediaList.listShown || macroList.listShown) ? 2 : 0

            KeyInput {
                id: dropBox
                objectName: "dropBox"
                visible: page.kindIndex === page.kindKeyboard
                isIn: page.dragOverDropBox
                onClearKey: page.setSelectedCode(0)
            }

            FileListButton {
                id: mediaList
                objectName: "mediaList"
                visible: page.kindIndex === page.kindMedia
                mdItems: mediaItems
                onListElementClicked: function(index) { page.mediaChosen(index) }
            }

            FileListButton {
                id: macroList
                objectName: "macroList"
                visible: page.kindIndex === page.kindMacro
                mdItems: macroItems
                onRequestToUpdateList: page.refreshMacroFiles()
                onListElementClicked: function(index) { page.macroChosen(index) }
            }

            ComboBox {
                id: comboBox
                objectName: "comboBox"
                visible: page.kindIndex === page.kindCombo
                onClearKey: page.comboApplied()
                onIsInChanged: {
                    if (isIn)
                        page.comboCaptured = true
                }
            }
        }

        Column {
            objectName: "runModeBoxes"
            x: editors.x
            y: editors.y + 33
            spacing: 8
            visible: page.kindIndex === page.kindMacro

            Checkbox {
                id: runMode1
                objectName: "runMode1"
                isSelect: true
                chkStr: isEnglish ? page.runModeTexts[0] : page.runModeTextsRtl[0]
                onClicked: page.runModeChosen(1)
            }

            Checkbox {
                id: runMode2
                objectName: "runMode2"
                chkStr: isEnglish ? page.runModeTexts[1] : page.runModeTextsRtl[1]
                onClicked: page.runModeChosen(2)
            }

            // The third mode is never offered.
            Checkbox {
                id: runMode3
                objectName: "runMode3"
                visible: false
                chkStr: isEnglish ? page.runModeTexts[2] : page.runModeTextsRtl[2]
                onClicked: page.runModeChosen(3)
            }
        }

        DropdownList {
            id: kindList
            objectName: "kindList"
            x: 20
            y: 290
            z: (isSelect || listShown) ? 3 : 1
            mdItems: kindItems
            onListElementClicked: page.kindChosen()
        }

        SkinImage {
            objectName: "buttonFrame"
            x: 672
            y: 288
            image: sourceFram_2btn
            opacity: menu.enabled ? 1.0 : 0.2

            Button_2state {
                objectName: "resetButton"
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                source0: sourceReset_0
                source1: sourceReset_1
                onClicked: page.resetKey()
            }

            Button_2state {
                objectName: "applyButton"
                x: parent.width - width - 4
                anchors.verticalCenter: parent.verticalCenter
                source0: sourceApply_0
                source1: sourceApply_1
                onClicked: page.apply()
            }
        }
    }

    // ---- GAMING MODE: switches the keyboard at once; no click sound.
    Item {
        id: gamingMode
        objectName: "gamingMode"
        x: 20
        y: 400
        width: gamingMark.width + 5 + gamingText.implicitWidth
        height: Math.max(gamingMark.height, gamingText.implicitHeight)

        SkinImage {
            id: gamingMark
            anchors.verticalCenter: parent.verticalCenter
            image: (gamingArea.containsMouse || page.isGamingMode) ? sourceCheckbox_1 : sourceCheckbox_0
        }

        Text {
            id: gamingText
            anchors.left: gamingMark.right
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: globalSetting_stringList[79]
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            font.bold: true
            color: (gamingArea.containsMouse || page.isGamingMode) ? globalSetting_color
                                                                  : globalSetting_color_enable
        }

        MouseArea {
            id: gamingArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: page.gamingModeClicked()
        }
    }

    // ---- The copy of the dragged key that follows the pointer.
    Item {
        id: dragCopy
        objectName: "dragCopy"
        readonly property var key: kbModel.dragingKey
        visible: key !== null
        z: 10
        x: page.dragX - kbModel.grabX
        y: page.dragY - kbModel.grabY
        width: key !== null ? key.width : 0
        height: key !== null ? key.height : 0
        opacity: page.dragOverDropBox ? 0.5 : 1.0

        SkinImage {
            image: (dragCopy.key !== null && dragCopy.key.keyType !== 0)
                    ? keyCapSource(dragCopy.key.keyType, false) : ""
        }

        Text {
            anchors.centerIn: parent
            text: dragCopy.key !== null ? dragCopy.key.keyName : ""
            font.family: globalSetting_fontFamily
            font.pixelSize: 11
            font.bold: true
            color: globalSetting_color_enable
        }
    }
}
