import QtQuick
import "../common"

// One key of the key definition picture: its cap with the label, and a frame
// while it is hovered, selected or reassigned. Pressing it starts a drag,
// which its model reports; a click selects it.
Item {
    id: key

    // The model that holds this key; it keeps the selection and the drag.
    property var keyModel: null
    property int keyType: 0
    property string keyName: ""
    property int matrix: -1
    property int keyCode: 0
    property int keyCode_Default: 0
    // The key at this matrix position has no function of its own to give.
    readonly property bool selectable: matrix >= 0 && matrix !== 89

    readonly property bool isChanged: keyCode !== keyCode_Default
    readonly property bool isSelected: keyModel !== null && keyModel.curKeyMatrix === matrix
    readonly property bool isHovered: area.containsMouse
    readonly property bool isDragged: keyModel !== null && keyModel.dragingKey === key
    readonly property bool hasImages: keyType !== 0

    width: cap.implicitWidth
    height: cap.implicitHeight
    z: isDragged ? 1 : 0

    SkinImage {
        id: cap
        objectName: "keyCap"
        visible: key.hasImages
        image: key.hasImages ? keyCapSource(key.keyType, false) : ""
    }

    SkinImage {
        id: frame
        objectName: "keyFrame"
        visible: key.hasImages && (key.isHovered || key.isSelected || key.isChanged)
        opacity: (key.isSelected || key.isHovered) ? 1.0 : 0.5
        image: key.hasImages ? keyCapSource(key.keyType, true) : ""
    }

    Text {
        id: label
        objectName: "keyLabel"
        anchors.centerIn: parent
        text: key.keyName
        font.family: globalSetting_fontFamily
        font.pixelSize: 11
        font.bold: true
        color: key.isChanged ? globalSetting_color : globalSetting_color_enable
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: key.selectable
        hoverEnabled: true
        onPressed: function(mouse) { key.keyModel.startDrag(key, mouse.x, mouse.y) }
        onPositionChanged: function(mouse) {
            if (pressed)
                key.keyModel.moveDrag(key, mouse.x, mouse.y)
        }
        onReleased: function(mouse) { key.keyModel.endDrag(key, mouse.x, mouse.y) }
        onCanceled: key.keyModel.cancelDrag()
        onClicked: key.keyModel.selectKey(key)
    }
}
