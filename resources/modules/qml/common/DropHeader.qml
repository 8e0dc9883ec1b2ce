import QtQuick

// The header strip of the drop-downs: the current entry's text and a "▼".
// Right-to-left packs right-align the text `rightToLeftMargin` px from the
// strip's right edge.
SkinImage {
    id: header

    property string text: ""
    // Open, or about to be: the text takes the highlight colour.
    property bool active: false
    property int rightToLeftMargin: 30
    property string textObjectName: ""

    signal clicked

    image: sourceSlider_BASE
    width: 151
    height: implicitHeight > 0 ? implicitHeight : 23

    Text {
        id: headerText
        objectName: header.textObjectName
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: isEnglish ? 22 : header.rightToLeftMargin
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: isEnglish ? Text.AlignLeft : Text.AlignRight
        elide: Text.ElideRight
        text: header.text
        font.family: globalSetting_fontFamily
        font.pixelSize: globalSetting_size
        font.bold: true
        color: (headerArea.containsMouse || header.active) ? globalSetting_color : globalSetting_color_enable
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "▼"
        font.pixelSize: Math.max(globalSetting_size - 3, 7)
        color: headerText.color
    }

    MouseArea {
        id: headerArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: header.clicked()
    }
}
