import QtQuick

// One key of the keyboard picture: its cap image, sized by the image, and
// the selection frame the painting tool shows. The label is drawn for all
// keys at once by the model's glow layer.
Item {
    id: key

    property int matrix: -1
    property int keyType: 0
    property string name: ""
    property int swId: -1
    // The key's factory key code (its USB usage code for ordinary keys).
    property int keyCode: 0
    // The row the effect scripts put the key in; -1 until they are built.
    property int posYId: -1
    property bool isFrameShown: false
    readonly property int x0: x + Math.floor(width / 2)
    readonly property int y0: y + Math.floor(height / 2)

    width: cap.implicitWidth
    height: cap.implicitHeight

    Image {
        id: cap
        source: key.keyType > 0 ? skinFolder + "model_kb/k" + key.keyType + "-0.png" : ""
        smooth: false
    }

    Image {
        objectName: "frame"
        visible: key.isFrameShown && key.keyType > 0
        source: visible ? skinFolder + "model_kb/k" + key.keyType + "-1.png" : ""
        smooth: false
    }
}
