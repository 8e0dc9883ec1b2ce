pragma ComponentBehavior: Bound
import QtQuick
import "../common"
import ZR770.Preview
import "LightingValues.js" as Lighting

// The main lighting: the effect with its speed, brightness, direction and
// colour, the seven-colour palette, and five user pictures painted key by key
// on the keyboard picture, which previews the chosen effect. Changes stay in
// the page until apply.
Item {
    id: page

    // ---- What the page shows.
    // Group: 0 PAINTING, 1 EFFECTS, -1 none; the entry in the group's list.
    property int groupIndex: -1
    property int entryIndex: -1
    // Speed 1 … 4 and brightness 0 … 4: a slider released right of its
    // fourth cell counts as the fourth, which is what the keyboard can take.
    property int speedIndex: 4
    property int brightnessIndex: Lighting.TOP_INDEX
    // Pad cell: 1 right, 2 left.
    property int directionIndex: 1
    // 0 … 6 a palette colour, 7 LOOP.
    property int colorIndex: 6
    property var palette: [255, 0, 0, 0, 255, 0, 255, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 255, 255, 255, 255]
    // The colour the editor shows and painting uses.
    property var currentColor: [255, 255, 255]
    // Five lists of 512 numbers: mode, R, G, B per matrix slot.
    property var pictures: [blankPicture(), blankPicture(), blankPicture(), blankPicture(), blankPicture()]
    // Per-key option: 0 STATIC, 1 BREATHING, 2 NEON.
    property int paintOption: 0
    // The type the keyboard was last told or reported; sent by ALL SAVE
    // while the lists show no effect the keyboard offers.
    property int storedType: -1

    readonly property int currentType: Lighting.typeOf(groupIndex, entryIndex)
    readonly property bool isPicture: currentType >= Lighting.USER_PICTURE
                                      && currentType < Lighting.USER_PICTURE + Lighting.USER_PICTURES
    readonly property bool typeOffered: Lighting.isOffered(currentType)
    readonly property bool isPainting: groupIndex === 0
    // The picture area: the key model and the controller that animates it.
    readonly property alias keyModel: keyModel
    readonly property alias effect: effect

    // Asks the root to hold input off for `interval` ms.
    signal protectRequested(int interval)

    function blankPicture() {
        var list = new Array(512)
        for (var i = 0; i < 512; ++i)
            list[i] = 0
        return list
    }

    // A stored picture as 512 numbers 0 … 255; missing entries are 0.
    function pictureFrom(list) {
        var picture = blankPicture()
        for (var i = 0; i < picture.length && i < list.length; ++i)
            picture[i] = Lighting.clamp(Lighting.numberAt(list, i, 0), 0, 255)
        return picture
    }

    function paletteColor(k) {
        return [palette[3 * k], palette[3 * k + 1], palette[3 * k + 2]]
    }

    function setCurrentColor(rgb) {
        currentColor = rgb
        editor.setColor(rgb[0], rgb[1], rgb[2])
    }

    // The current colour replaces palette colour k while a palette colour
    // (not LOOP) is chosen.
    function takeColor(r, g, b) {
        currentColor = [r, g, b]
        if (colorIndex >= 0 && colorIndex < Lighting.LOOP) {
            var next = palette.slice()
            next[3 * colorIndex] = r
            next[3 * colorIndex + 1] = g
            next[3 * colorIndex + 2] = b
            palette = next
        }
    }

    function chooseSwatch(k) {
        colorIndex = k
        setCurrentColor(paletteColor(k))
    }

    function chooseGroup(index) {
        groupIndex = index
        entryIndex = -1
        restartPreview()
    }

    function chooseEntry(index) {
        entryIndex = index
        restartPreview()
    }

    // A lighting record on the page. From the profile every part is taken;
    // from the factory profile (`fromFactory`) only types the lists offer
    // move the lists, and brightness is taken without the test for values
    // past 63.
    function showRecord(r, fromFactory) {
        var type = Lighting.byteAt(r, Lighting.TYPE)
        var place = Lighting.groupOf(type, fromFactory)
        if (!fromFactory || place.group >= 0) {
            groupIndex = place.group
            entryIndex = place.entry
        }
        storedType = type
        brightnessIndex = Lighting.brightnessIndex(Lighting.byteAt(r, Lighting.BRIGHTNESS), !fromFactory,
                                                   brightnessIndex)
        speedIndex = Lighting.speedIndex(Lighting.byteAt(r, Lighting.SPEED))
        directionIndex = Lighting.directionIndex(Lighting.byteAt(r, Lighting.DIRECTION))
        var color = Lighting.byteAt(r, Lighting.COLOR)
        if (color <= Lighting.LOOP)
            colorIndex = color
        if (colorIndex < Lighting.LOOP)
            setCurrentColor(paletteColor(colorIndex))
    }

    // Fills the page from the current profile; a part whose list comes back
    // empty keeps what the page showed.
    function initUI(isFirst, hwDef) {
        if (isFirst)
            keyModel.initUI(Lighting.asList(hwDef))
        var colors = Lighting.asList(ui_View.ui_B0H_GetColor())
        if (colors.length > 0)
            palette = Lighting.mergedPalette(palette, colors)
        var next = pictures.slice()
        for (var k = 0; k < Lighting.USER_PICTURES; ++k) {
            var stored = Lighting.asList(ui_View.ui_92H_GetUserPicture(k))
            if (stored.length > 0)
                next[k] = pictureFrom(stored)
        }
        pictures = next
        var r = Lighting.asList(ui_View.ui_88H_GetLEDType())
        if (r.length > 0)
            showRecord(r, false)
    }

    function playEffect(isOn) {
        effect.play(isOn ? currentType : -1)
    }

    // The preview animates only while it can be seen.
    function restartPreview() {
        playEffect(visible)
    }

    // The key stream: the preview reacts to presses.
    function detectKeyboard(isDown, usbCode) {
        effect.detectKeyboard(isDown, usbCode)
    }

    // Sends palette, pictures and the lighting record; ALL SAVE runs this
    // under its own overlay. `t` is the type chosen, or the stored one while
    // the lists show none the keyboard offers; the backlighting bytes go back
    // as stored.
    function applySteps(fromButton) {
        editor.commitEdits()
        ui_View.ui_30H_SetColor(palette)
        // The button's overlay covers the palette's transfer, then lasts a
        // moment for the rest; ALL SAVE's longer one is left alone.
        if (fromButton)
            protectRequested(100)
        var t = typeOffered ? currentType : storedType
        for (var k = 0; k < Lighting.USER_PICTURES; ++k)
            ui_View.ui_12H_SetUserPicture(k, t === Lighting.USER_PICTURE + k ? 0 : 255, pictures[k])
        if (t >= 0) {
            var r = Lighting.asList(ui_View.ui_88H_GetLEDType())
            ui_View.ui_08H_SetLEDType(t, Lighting.brightnessSent(brightnessIndex), Lighting.speedSent(speedIndex),
                                      Lighting.directionSent(directionIndex), colorIndex,
                                      Lighting.byteAt(r, Lighting.BL0), Lighting.byteAt(r, Lighting.BL1))
            storedType = t
        }
        restartPreview()
    }

    function apply() {
        protectRequested(1600)
        applySteps(true)
    }

    // The factory lighting on the page; nothing is sent.
    function resetSteps() {
        editor.commitEdits()
        var colors = Lighting.asList(ui_View.loadDefaultProfile("color/color"))
        if (colors.length > 0)
            palette = Lighting.mergedPalette(palette, colors)
        pictures = [blankPicture(), blankPicture(), blankPicture(), blankPicture(), blankPicture()]
        var f = Lighting.asList(ui_View.loadDefaultProfile("color/ledType"))
        if (f.length > 0)
            showRecord(f, true)
        restartPreview()
    }

    function reset() {
        protectRequested(800)
        resetSteps()
    }

    function translateStrings() {
        groups.setProperty(0, "textX", globalSetting_stringList[6])
        groups.setProperty(1, "textX", globalSetting_stringList[7])
        for (var i = 0; i < userPictures.count; ++i)
            userPictures.setProperty(i, "textX", globalSetting_stringList[8 + i])
        for (var j = 0; j < effects.count; ++j)
            effects.setProperty(j, "textX", globalSetting_stringList[13 + j])
    }

    // ---- Painting: a rectangle dragged over the picture selects every key
    // ---- it touches or overlaps; a click selects the key under the point.

    // Keys whose rectangle touches or overlaps the one from (x0, y0) to
    // (x1, y1), edges included.
    function keysTouching(x0, y0, x1, y1) {
        var left = Math.min(x0, x1), right = Math.max(x0, x1)
        var top = Math.min(y0, y1), bottom = Math.max(y0, y1)
        var found = []
        var keys = keyModel.keys
        for (var i = 0; i < keys.length; ++i) {
            var key = keys[i]
            if (key.x <= right && key.x + key.width >= left && key.y <= bottom && key.y + key.height >= top)
                found.push(key)
        }
        return found
    }

    // Shows the selection frame on exactly the keys listed.
    function showFrames(shown) {
        var keys = keyModel.keys
        for (var i = 0; i < keys.length; ++i) {
            var on = shown.indexOf(keys[i]) >= 0
            if (keys[i].isFrameShown !== on)
                keys[i].isFrameShown = on
        }
    }

    // The mode a painted key gets from the per-key option; static and
    // breathing cycle through the palette while LOOP is chosen.
    function paintMode() {
        var mode = [0x10, 0x20, 0x30][paintOption]
        if (colorIndex === Lighting.LOOP && paintOption < 2)
            mode += 7
        return mode
    }

    function paintKeys(keys) {
        if (!isPicture || keys.length === 0)
            return
        var k = currentType - Lighting.USER_PICTURE
        var picture = pictures[k].slice()
        var mode = paintMode()
        for (var i = 0; i < keys.length; ++i) {
            var m = keys[i].matrix
            if (m >= 0 && 4 * m + 3 < picture.length) {
                picture[4 * m] = mode
                picture[4 * m + 1] = currentColor[0]
                picture[4 * m + 2] = currentColor[1]
                picture[4 * m + 3] = currentColor[2]
            }
        }
        var next = pictures.slice()
        next[k] = picture
        pictures = next
    }

    function chooseOption(index) {
        paintOption = index
    }

    width: 759
    height: 442

    // The controls set their own index when used; the page's value is the
    // one that counts and is shown again whenever it changes.
    onGroupIndexChanged: groupList.setCurIndex(groupIndex)
    onEntryIndexChanged: entryList.setCurIndex(entryIndex)
    onSpeedIndexChanged: speedSlider.setCurIndex(speedIndex)
    onBrightnessIndexChanged: brightnessSlider.setCurIndex(brightnessIndex)
    onDirectionIndexChanged: wheel.setCurIndex(directionIndex)
    onIsPaintingChanged: showFrames([])

    SkinImage { image: sourceFnColorBackground }

    ListModel {
        id: groups
        ListElement { textX: "PAINTING" }
        ListElement { textX: "EFFECTS" }
    }

    ListModel { id: noEntries }

    ListModel {
        id: userPictures
        ListElement { textX: "USER DEFINE 1" }
        ListElement { textX: "USER DEFINE 2" }
        ListElement { textX: "USER DEFINE 3" }
        ListElement { textX: "USER DEFINE 4" }
        ListElement { textX: "USER DEFINE 5" }
    }

    ListModel {
        id: effects
        ListElement { textX: "STATIC" }
        ListElement { textX: "BREATHING" }
        ListElement { textX: "WAVE" }
        ListElement { textX: "INDUCTION DARKEN" }
        ListElement { textX: "MARQUEE" }
        ListElement { textX: "RIPPLE" }
        ListElement { textX: "INDUCTION BRIGHTEN" }
        ListElement { textX: "NEON" }
        ListElement { textX: "MARQUEE COLORFUL" }
        ListElement { textX: "RAINING" }
        ListElement { textX: "MARQUEE CIRCLE" }
        ListElement { textX: "SPOTLIGHT" }
    }

    // ---- The picture area with the live preview.

    Effect_Controler_T7 {
        id: effect
        objectName: "effectControler"
        speedLevel: Lighting.speedLevel(page.speedIndex)
        brightnessLevel: Lighting.brightnessLevel(page.brightnessIndex)
        direction: page.directionIndex
        palette: page.palette
        colorIndex: page.colorIndex
        pic_01: page.pictures[0]
        pic_02: page.pictures[1]
        pic_03: page.pictures[2]
        pic_04: page.pictures[3]
        pic_05: page.pictures[4]
    }

    Model_Color_T7 {
        id: keyModel
        objectName: "keyModel"
        x: 10
        y: page.height - 264
        width: 738
        height: 250
        controller: effect
    }

    MouseArea {
        id: paintArea
        objectName: "paintArea"
        x: keyModel.x
        y: keyModel.y
        width: keyModel.width
        height: keyModel.height
        enabled: page.isPainting
        hoverEnabled: true
        property real pressX: 0
        property real pressY: 0

        function showHovered() {
            page.showFrames(page.keysTouching(mouseX, mouseY, mouseX, mouseY).slice(0, 1))
        }

        onPressed: function(mouse) {
            pressX = mouse.x
            pressY = mouse.y
            page.showFrames([])
        }
        onPositionChanged: function(mouse) {
            if (pressed)
                page.showFrames(page.keysTouching(pressX, pressY, mouse.x, mouse.y))
            else
                showHovered()
        }
        // Entering the picture is no move: the key under the pointer shows
        // its frame at once.
        onEntered: showHovered()
        onReleased: function(mouse) {
            var chosen = page.keysTouching(pressX, pressY, mouse.x, mouse.y)
            page.showFrames([])
            page.paintKeys(chosen)
        }
        onExited: {
            if (!pressed)
                page.showFrames([])
        }
        onCanceled: page.showFrames([])
    }

    Rectangle {
        objectName: "paintRectangle"
        visible: paintArea.pressed
        x: keyModel.x + Math.min(paintArea.pressX, paintArea.mouseX)
        y: keyModel.y + Math.min(paintArea.pressY, paintArea.mouseY)
        width: Math.abs(paintArea.mouseX - paintArea.pressX)
        height: Math.abs(paintArea.mouseY - paintArea.pressY)
        color: Qt.rgba(page.currentColor[0] / 255, page.currentColor[1] / 255, page.currentColor[2] / 255, 0x80 / 255)
        border.width: 1
        border.color: Qt.rgba(page.currentColor[0] / 255, page.currentColor[1] / 255, page.currentColor[2] / 255, 1)
    }

    // ---- The controls, above the picture so the lists drop over it.

    Item {
        id: controls
        width: page.width
        height: keyModel.y - 14

        // Fixed places: a heading, then its control 18 px lower.
        Heading { x: 200; y: 12; text: globalSetting_stringList[3] }
        Slider {
            id: speedSlider
            objectName: "colorSpeed"
            x: 200
            y: 30
            isLight_Speed: true
            minIndex: 1
            currentIndex: 4
            onSliderClicked: function(index) { page.speedIndex = Math.min(index, Lighting.TOP_INDEX) }
        }

        Heading {
            x: 200
            y: 66
            text: globalSetting_stringList[4]
            enabled: page.typeOffered
        }
        Slider {
            id: brightnessSlider
            objectName: "colorBrightness"
            x: 200
            y: 84
            isLight_Speed: true
            currentIndex: Lighting.TOP_INDEX
            enabled: page.typeOffered
            onSliderClicked: function(index) { page.brightnessIndex = Math.min(index, Lighting.TOP_INDEX) }
        }

        Item {
            objectName: "directionBox"
            x: 370
            y: 12
            width: wheel.width
            height: 18 + wheel.height
            visible: !page.isPicture
            enabled: page.currentType === 0x06 || page.currentType === 0x0A

            Heading { text: globalSetting_stringList[5] }
            SteeringWheel {
                id: wheel
                objectName: "colorDirection"
                y: 18
                onWheelClicked: function(index) {
                    page.directionIndex = index
                    page.restartPreview()
                }
            }
        }

        // Per-key option: one choice among three, in the direction's place.
        Item {
            objectName: "paintOptions"
            x: 370
            y: 12
            width: 110
            height: 18 + 3 * 20
            visible: page.isPicture

            Heading { text: globalSetting_stringList[5] }
            Repeater {
                model: [13, 14, 20]
                delegate: Checkbox {
                    id: optionItem
                    required property int index
                    required property int modelData
                    objectName: "paintOption" + optionItem.index
                    y: 18 + 20 * optionItem.index
                    chkStr: globalSetting_stringList[optionItem.modelData]
                    isSelect: page.paintOption === optionItem.index
                    onClicked: {
                        isSelect = Qt.binding(function() { return page.paintOption === optionItem.index })
                        page.chooseOption(optionItem.index)
                    }
                }
            }
        }

        ColorIndexStrip {
            id: colorStrip
            objectName: "colorStrip"
            x: 480
            y: 12
            colors: page.palette
            currentIndex: page.colorIndex
            loopText: globalSetting_stringList[2]
            onSwatchClicked: function(index) { page.chooseSwatch(index) }
            onLoopClicked: page.colorIndex = Lighting.LOOP
        }

        ColorEditor {
            id: editor
            objectName: "colorEditor"
            x: 480
            y: 74
            onColorEdited: function(r, g, b) { page.takeColor(r, g, b) }
        }

        Rectangle {
            objectName: "colorSwatch"
            x: editor.x + 106
            y: editor.y + 4
            width: 39
            height: 6
            color: Qt.rgba(page.currentColor[0] / 255, page.currentColor[1] / 255, page.currentColor[2] / 255, 1)
        }

        ResetApplyPair {
            objectName: "colorButtons"
            x: page.width - width - 24
            y: 120
            enabled: page.typeOffered
            onResetClicked: page.reset()
            onApplyClicked: page.apply()
        }

        // Last, so an open list lies over its neighbours.
        DropdownList {
            id: entryList
            objectName: "entryList"
            x: 24
            y: 50
            isbosiColorPage: page.groupIndex === 1
            mdItems: page.groupIndex === 0 ? userPictures : (page.groupIndex === 1 ? effects : noEntries)
            onListElementClicked: function(index) { page.chooseEntry(index) }
        }

        DropdownList {
            id: groupList
            objectName: "groupList"
            x: 24
            y: 16
            z: listShown ? 1 : 0
            mdItems: groups
            onListElementClicked: function(index) { page.chooseGroup(index) }
        }
    }
}
