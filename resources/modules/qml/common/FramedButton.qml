import QtQuick

// A two-state image button in the 21 x 21 button frame, with an optional
// label to its right shown while the frame is hovered (also while the button
// is disabled, unless `labelOnlyWhileEnabled`).
Item {
    id: framedButton

    property url source0
    property url source1
    property string label: ""
    property bool labelOnlyWhileEnabled: false
    property alias buttonEnabled: button.enabled

    signal clicked

    width: label === "" ? frame.width : frame.width + 6 + labelText.implicitWidth
    height: frame.height

    HoverHandler {
        id: hover
    }

    SkinImage {
        id: frame
        image: sourceBtnFrame
        width: 21
        height: 21

        Button_2state {
            id: button
            anchors.centerIn: parent
            source0: framedButton.source0
            source1: framedButton.source1
            onClicked: framedButton.clicked()
        }
    }

    Text {
        id: labelText
        objectName: "label"
        anchors.left: frame.right
        anchors.leftMargin: 6
        anchors.verticalCenter: frame.verticalCenter
        visible: framedButton.label !== "" && hover.hovered
                 && (button.enabled || !framedButton.labelOnlyWhileEnabled)
        text: framedButton.label
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        font.bold: true
        color: globalSetting_color
    }
}
