import QtQuick
import "../common"

// The settings page's controls: the lists, swatches, colour editor, slider,
// switch and buttons. The page builds them the first time it shows, from
// this file, so neither they nor the controls only they use are read
// before; the values they show and change stay the page's.
Item {
    id: panel

    // The page whose values these controls show and change.
    required property Page_Globalsetting page

    width: panel.page.width
    height: panel.page.height
    readonly property alias skinList: skinList
    readonly property alias soundList: soundList
    readonly property alias animationList: animationList
    readonly property alias languageList: languageList
    readonly property alias brightness: brightness
    readonly property alias colorEditor: colorEditor

    // A row's label, right-aligned 20 px left of the controls.
    component RowLabel: Text {
        required property int textIndex
        x: panel.page.controlX - 20 - width
        width: 130
        height: 23
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
        text: globalSetting_stringList[textIndex]
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        font.bold: true
        color: globalSetting_color_enable
    }

    // A settings drop-down; the open one is raised above its neighbours.
    component SettingList: DropdownList {
        property bool raised: false
        x: panel.page.controlX
        z: raised ? 1 : 0
        onListOpened: raised = true
        onListClosed: raised = false
    }

    SkinImage { image: sourceGlobalsettingBackground }

    RowLabel { objectName: "skinLabel"; textIndex: 26; y: skinList.y; visible: panel.page.isSkinShow }
    RowLabel { objectName: "soundLabel"; textIndex: 27; y: soundList.y }
    RowLabel { objectName: "animationLabel"; textIndex: 28; y: animationList.y }
    RowLabel { objectName: "languageLabel"; textIndex: 29; y: languageList.y }
    RowLabel { objectName: "backgroundLabel"; textIndex: 30; y: backgroundSwitch.y }

    Item {
        id: textBox
        objectName: "textBox"
        x: 35
        y: 162
        width: 270
        height: 176

        // The frame, drawn with the one-pixel line.
        SkinImage { image: sourceDraw_line; width: parent.width; height: 1 }
        SkinImage { image: sourceDraw_line; y: parent.height - 1; width: parent.width; height: 1 }
        SkinImage { image: sourceDraw_line; width: 1; height: parent.height }
        SkinImage { image: sourceDraw_line; x: parent.width - 1; width: 1; height: parent.height }

        Text {
            objectName: "textTitle"
            x: isEnglish ? 6 : 240
            y: 6
            text: globalSetting_stringList[33]
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            font.bold: true
            color: globalSetting_color
        }

        readonly property int controlX: panel.page.controlX - x

        RowLabel { objectName: "sizeLabel"; textIndex: 34; x: textBox.controlX - 20 - width; y: sizeNormal.y + (sizeNormal.height - height) / 2 }
        RowLabel { objectName: "colorLabel"; textIndex: 35; x: textBox.controlX - 20 - width; y: swatchStrip.y + 1 }
        RowLabel { objectName: "brightnessLabel"; textIndex: 36; x: textBox.controlX - 20 - width; y: brightness.y }

        RadioButton {
            id: sizeNormal
            objectName: "sizeNormal"
            x: textBox.controlX
            y: 34
            index: 0
            chkStr: globalSetting_stringList[37]
            isSelect: panel.page.sizeIndex === 0
            onClicked: function(index) { panel.page.setSize(index) }
        }

        RadioButton {
            objectName: "sizeLarger"
            // Clear of a long NORMAL at the larger size.
            x: Math.max(textBox.controlX + 80, sizeNormal.x + sizeNormal.width + 6)
            y: 34
            index: 1
            chkStr: globalSetting_stringList[38]
            isSelect: panel.page.sizeIndex === 1
            onClicked: function(index) { panel.page.setSize(index) }
        }

        SkinImage {
            id: swatchStrip
            objectName: "swatchStrip"
            x: textBox.controlX
            y: 56
            image: sourceDraw_paletteIndex

            Repeater {
                model: 7
                delegate: Rectangle {
                    id: swatch
                    required property int index
                    objectName: "swatch" + index
                    x: 8 + 20 * index
                    y: 6
                    width: 15
                    height: 15
                    readonly property var rgb: panel.page.swatches[index]
                    color: Qt.rgba(rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 1)
                    border.width: swatchArea.containsMouse ? 1 : 0
                    border.color: globalSetting_color

                    Rectangle {
                        // The mark of the chosen swatch.
                        visible: panel.page.swatchIndex === swatch.index
                        x: -2
                        y: -5
                        width: 19
                        height: 3
                        color: globalSetting_color
                    }

                    MouseArea {
                        id: swatchArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: panel.page.chooseSwatch(swatch.index)
                    }
                }
            }
        }

        ColorEditor {
            id: colorEditor
            objectName: "colorEditor"
            x: Math.min(textBox.controlX, textBox.width - width - 6)
            y: 88
            onColorEdited: function(r, g, b) {
                panel.page.currentColor = [r, g, b]
                var colours = panel.page.swatches.slice()
                colours[panel.page.swatchIndex] = [r, g, b]
                panel.page.swatches = colours
                panel.page.updateTextColor()
            }
        }

        Slider {
            id: brightness
            objectName: "brightnessSlider"
            x: textBox.controlX
            y: 140
            onSliderClicked: function(index) { panel.page.setBrightness(index) }
        }
    }

    SkinImage {
        id: buttonFrame
        x: Math.round((panel.page.width - width) / 2)
        y: 384
        image: sourceFram_2btn

        Button_2state {
            objectName: "resetButton"
            x: 5
            y: Math.round((parent.height - height) / 2)
            source0: sourceReset_0
            source1: sourceReset_1
            onClicked: panel.page.resetApconfig()
        }

        Button_2state {
            objectName: "applyButton"
            x: parent.width - width - 5
            y: Math.round((parent.height - height) / 2)
            source0: sourceApply_0
            source1: sourceApply_1
            onClicked: panel.page.apply()
        }
    }

    // The background switch: a click while it is off asks for a picture.
    SkinImage {
        id: backgroundSwitch
        objectName: "backgroundSwitch"
        x: panel.page.controlX
        y: 22 + 4 * panel.page.rowPitch + panel.page.rowsShift
        image: sourceSlider_BASE

        Text {
            objectName: "backgroundSwitchText"
            x: isEnglish ? 10 : 70
            anchors.verticalCenter: parent.verticalCenter
            text: "【 " + globalSetting_stringList[panel.page.isCustomBackground ? 31 : 32] + " 】"
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            font.bold: true
            color: (switchArea.containsMouse || panel.page.isCustomBackground) ? globalSetting_color
                                                                        : globalSetting_color_enable
        }

        MouseArea {
            id: switchArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (panel.page.isCustomBackground) {
                    panel.page.setBackground("")
                    return
                }
                var path = String(ui_View.getCustomFilePath())
                panel.page.setBackground(path !== "" ? "file:" + path : "")
            }
        }
    }


    // The drop-downs last, so an open list lies over the rows below it.
    SettingList {
        id: skinList
        objectName: "skinList"
        y: 22
        visible: panel.page.isSkinShow
        mdItems: panel.page.skinEntryModel
        defaultIndex: 0
        onListElementClicked: function(index) { panel.page.setSkin(index) }
    }

    SettingList {
        id: soundList
        objectName: "soundList"
        y: 22 + panel.page.rowPitch + panel.page.rowsShift
        mdItems: panel.page.onOffEntryModel
        defaultIndex: 0
        onListElementClicked: function(index) { panel.page.switchSound(index) }
    }

    SettingList {
        id: animationList
        objectName: "animationList"
        y: 22 + 2 * panel.page.rowPitch + panel.page.rowsShift
        mdItems: panel.page.onOffEntryModel
        defaultIndex: 0
        onListElementClicked: function(index) { panel.page.setAnimations(index) }
    }

    SettingList {
        id: languageList
        objectName: "languageList"
        y: 22 + 3 * panel.page.rowPitch + panel.page.rowsShift
        mdItems: panel.page.languageEntryModel
        onListElementClicked: function(index) { panel.page.setLanguage(index) }
    }
}
