import QtQuick

// The look of the check box and the option button: the check image with the
// text 5 px to its right. A click plays the click sound, then `activated`.
Item {
    id: mark

    property bool isSelect: false
    property string chkStr: ""

    signal activated

    implicitWidth: image.width + 5 + label.implicitWidth
    implicitHeight: Math.max(image.height, label.implicitHeight)
    opacity: (area.pressed || !enabled) ? 0.2 : 1.0

    SkinImage {
        id: image
        anchors.verticalCenter: parent.verticalCenter
        image: mark.isSelect ? sourceCheckbox_1 : sourceCheckbox_0
    }

    Text {
        id: label
        anchors.left: image.right
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        text: mark.chkStr
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        font.bold: true
        color: (area.containsMouse || mark.isSelect) ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            ui_View.playMedia_Index(0x04)
            mark.activated()
        }
    }
}
