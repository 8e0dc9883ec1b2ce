pragma ComponentBehavior: Bound
import QtQuick
import "../common"
import "LightingValues.js" as Lighting

// The backlight: the second lighting channel, carried in the last two bytes
// of the lighting record. The page holds the user's choice until apply; the
// colour page's five bytes travel along unchanged.
Item {
    id: page

    // What the page shows.
    property int effectIndex: 0
    property int speedIndex: 4
    property int brightnessIndex: 7
    property int colorIndex: 7
    property int directionIndex: 1
    // Shown, not edited here: the palette the colour page edits.
    property var colors: [255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 255, 255, 255, 255]

    readonly property bool colorEnabled: effectIndex >= 0 && effectIndex <= 2
    readonly property bool directionEnabled: effectIndex === 2

    // The stored palette; an empty answer keeps the colours shown.
    function syncColor() {
        colors = Lighting.mergedPalette(colors, Lighting.asList(ui_View.ui_B0H_GetColor()))
    }

    function showBytes(bl0, bl1, capSpeed) {
        var f = Lighting.backlightFields(bl0, bl1, capSpeed)
        effectIndex = f.effect
        brightnessIndex = f.brightness
        speedIndex = f.speed
        colorIndex = f.color
        directionIndex = f.direction
    }

    function initUI() {
        syncColor()
        var r = Lighting.asList(ui_View.ui_88H_GetLEDType())
        showBytes(Lighting.byteAt(r, Lighting.BL0), Lighting.byteAt(r, Lighting.BL1), true)
    }

    // The factory backlight; nothing is sent.
    function pageReset() {
        var f = Lighting.asList(ui_View.loadDefaultProfile("color/ledType"))
        showBytes(Lighting.byteAt(f, Lighting.BL0), Lighting.byteAt(f, Lighting.BL1), false)
    }

    // Sends the record as stored now, with this page's two bytes in it: the
    // colour page may just have sent its part.
    function pageApply() {
        var bytes = Lighting.backlightBytes(effectIndex, brightnessIndex, speedIndex, colorIndex, directionIndex)
        var r = Lighting.asList(ui_View.ui_88H_GetLEDType())
        ui_View.ui_08H_SetLEDType(Lighting.byteAt(r, 0), Lighting.byteAt(r, 1), Lighting.byteAt(r, 2),
                                  Lighting.byteAt(r, 3), Lighting.byteAt(r, 4), bytes[0], bytes[1])
    }

    function translateStrings() {
        for (var i = 0; i < effects.count; ++i)
            effects.setProperty(i, "textX", globalSetting_stringList[88 + i])
    }

    width: 759
    height: 396

    onSpeedIndexChanged: speedSlider.setCurIndex(speedIndex)
    onBrightnessIndexChanged: brightnessSlider.setCurIndex(brightnessIndex)
    onDirectionIndexChanged: wheel.setCurIndex(directionIndex)

    SkinImage { image: sourceFnCommonBackground }

    ListModel {
        id: effects
        ListElement { textX: "0" }
        ListElement { textX: "1" }
        ListElement { textX: "2" }
        ListElement { textX: "3" }
    }

    // The backlight effects: one choice among four.
    Column {
        x: 40
        y: 62
        spacing: 10

        Heading { text: globalSetting_stringList[87] }

        Repeater {
            model: effects
            delegate: Checkbox {
                id: effectItem
                required property int index
                required property string textX
                objectName: "backlightEffect" + effectItem.index
                chkStr: effectItem.textX
                isSelect: page.effectIndex === effectItem.index
                onClicked: {
                    isSelect = Qt.binding(function() { return page.effectIndex === effectItem.index })
                    page.effectIndex = effectItem.index
                }
            }
        }
    }

    Column {
        x: 260
        y: 62
        spacing: 8

        Heading { text: globalSetting_stringList[3] }
        Slider {
            id: speedSlider
            objectName: "backlightSpeed"
            isLight_Speed: true
            minIndex: 1
            currentIndex: 4
            onSliderClicked: function(index) { page.speedIndex = index }
        }

        Item { width: 1; height: 6 }

        Heading { text: globalSetting_stringList[4] }
        Slider {
            id: brightnessSlider
            objectName: "backlightBrightness"
            isLight_Speed: true
            currentIndex: 7
            onSliderClicked: function(index) { page.brightnessIndex = index }
        }
    }

    Column {
        x: 430
        y: 62
        spacing: 8
        enabled: page.colorEnabled

        Heading { text: globalSetting_stringList[92] }
        ColorIndexStrip {
            objectName: "backlightColors"
            colors: page.colors
            currentIndex: page.colorIndex
            loopText: globalSetting_stringList[2]
            onSwatchClicked: function(index) { page.colorIndex = index }
            onLoopClicked: page.colorIndex = Lighting.LOOP
        }
    }

    Column {
        x: 620
        y: 62
        spacing: 8
        enabled: page.directionEnabled

        Heading { text: globalSetting_stringList[5] }
        SteeringWheel {
            id: wheel
            objectName: "backlightDirection"
            onWheelClicked: function(index) { page.directionIndex = index }
        }
    }

    ResetApplyPair {
        objectName: "backlightButtons"
        x: page.width - width - 30
        y: page.height - height - 24
        onResetClicked: page.pageReset()
        onApplyClicked: page.pageApply()
    }
}
