pragma ComponentBehavior: Bound
import QtQuick

// The seven palette colours as swatches, the chosen one marked by a bar
// above it, and the LOOP item under them. Choosing only reports the choice;
// the owner sets currentIndex.
Item {
    id: strip

    // Seven colours as 21 numbers: R, G, B of colour 0, then colour 1, ….
    property var colors: []
    // 0 … 6 a palette colour, 7 LOOP.
    property int currentIndex: 0
    property string loopText: ""

    signal swatchClicked(int index)
    signal loopClicked

    // Colour k of the list, black where the list has no number.
    function swatchColor(k) {
        var list = colors
        var rgb = [0, 0, 0]
        for (var c = 0; c < 3; ++c) {
            var n = (list && list.length > 3 * k + c) ? Math.floor(Number(list[3 * k + c])) : 0
            rgb[c] = isFinite(n) ? Math.max(0, Math.min(255, n)) / 255 : 0
        }
        return Qt.rgba(rgb[0], rgb[1], rgb[2], 1)
    }

    implicitWidth: base.width
    implicitHeight: base.height + 4 + loop.implicitHeight
    width: implicitWidth
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.2

    SkinImage {
        id: base
        image: sourceDraw_paletteIndex
        width: 150
        height: implicitHeight > 0 ? implicitHeight : 25

        Repeater {
            model: 7
            delegate: Item {
                id: cell
                required property int index
                objectName: "swatch" + index
                x: 5 + 20 * index
                y: 0
                width: 19
                height: base.height

                Rectangle {
                    objectName: "mark"
                    x: 0
                    y: 1
                    width: 19
                    height: 3
                    color: globalSetting_color
                    visible: strip.currentIndex === cell.index
                }

                Rectangle {
                    x: 2
                    y: 6
                    width: 15
                    height: 15
                    color: strip.swatchColor(cell.index)
                    border.width: swatchArea.containsMouse ? 1 : 0
                    border.color: globalSetting_color
                }

                MouseArea {
                    id: swatchArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: strip.swatchClicked(cell.index)
                }
            }
        }
    }

    Checkbox {
        id: loop
        objectName: "loopItem"
        y: base.height + 4
        chkStr: strip.loopText
        isSelect: strip.currentIndex === 7
        // The box shows the owner's choice, not its own toggle.
        onClicked: {
            isSelect = Qt.binding(function() { return strip.currentIndex === 7 })
            strip.loopClicked()
        }
    }
}
