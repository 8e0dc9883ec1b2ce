import QtQuick

// A small right-click menu of 45 x 20 px rows. It remembers the entry it was
// opened for; a row click closes it first, then reports the row.
Rectangle {
    id: menu

    property var labels: []
    // The entry of the owner's list the menu was opened for.
    property int slot: -1
    readonly property bool isOpen: visible && !fade.fadeOut.running
    // Set at the first open: a menu nobody opens builds no rows and lays
    // out none of their texts.
    property bool rowsBuilt: false
    readonly property int rowCount: labels && typeof labels.length === "number" ? labels.length : 0

    signal rowClicked(int row)

    function open(atX, atY, forSlot) {
        fade.fadeOut.stop()
        x = atX
        y = atY
        slot = forSlot
        rowsBuilt = true
        visible = true
        fade.fadeIn.restart()
    }

    // A fade-out once started runs to its end.
    function close() {
        if (!visible || fade.fadeOut.running)
            return
        fade.fadeIn.stop()
        fade.fadeOut.start()
    }

    width: 45
    height: rowCount * 20
    color: "#20000000"
    visible: false
    opacity: 0
    z: 200

    Item {
        Repeater {
            model: menu.rowsBuilt ? menu.rowCount : 0
            delegate: Item {
                required property int index
                objectName: "contextRow" + index
                y: index * 20
                width: 45
                height: 20
                Text {
                    anchors.centerIn: parent
                    text: menu.labels[index] !== undefined ? String(menu.labels[index]) : ""
                    font.family: globalSetting_fontFamily
                    font.pixelSize: globalSetting_size
                    font.bold: true
                    color: rowArea.containsMouse ? globalSetting_color : globalSetting_color_enable
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: menu.isOpen
                    onClicked: {
                        menu.close()
                        menu.rowClicked(index)
                    }
                }
            }
        }
    }

    FadeInOut {
        id: fade
        target: menu
    }
}
