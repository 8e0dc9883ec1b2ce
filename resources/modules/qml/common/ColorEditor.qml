import QtQuick

// Picks a colour: a press on the colour bar, or three number fields R, G, B
// (0 … 255) taken on Return or when a field loses focus. The owner keeps the
// colour it stands for and is told of every edit through colorEdited; the
// owner's own changes come back through setColor, which tells nobody.
Item {
    id: editor

    // The colour shown in the fields.
    property int red: 255
    property int green: 255
    property int blue: 255
    // Layout: the fields in a row under the bar, or in a column beside it.
    property bool fieldsBesideBar: false
    property int spacing: 6

    signal colorEdited(int r, int g, int b)

    function setColor(r, g, b) {
        red = channel(r, red)
        green = channel(g, green)
        blue = channel(b, blue)
        // A field holding typed text shows the colour again too.
        fieldR.text = String(red)
        fieldG.text = String(green)
        fieldB.text = String(blue)
    }

    // Takes what a field holds that it has not taken yet; reset and apply
    // run this before they read the colour.
    function commitEdits() {
        if (fieldR.text !== String(red) || fieldG.text !== String(green) || fieldB.text !== String(blue))
            commitFields()
    }

    // A number from 0 to 255, or `fallback` for anything that is none.
    function channel(value, fallback) {
        // An empty field is no number (Number("") would be 0).
        var n = typeof value === "number" ? Math.floor(value) : parseInt(value, 10)
        if (!isFinite(n))
            return fallback
        return Math.max(0, Math.min(255, n))
    }

    // The colour under position p of the bar (0 at the left edge, 1 at the
    // right): eight blends along black, red, yellow, green, cyan, blue,
    // magenta, white and back to black.
    function colorAt(p) {
        var t = 8 * Math.max(0, Math.min(1, p))
        var level = Math.floor(t)
        var r = Math.floor(255 * (t - level) + 0.5)
        switch (level) {
        case 0: return [r, 0, 0]
        case 1: return [255, r, 0]
        case 2: return [255 - r, 255, 0]
        case 3: return [0, 255, r]
        case 4: return [0, 255 - r, 255]
        case 5: return [r, 0, 255]
        case 6: return [255, r, 255]
        case 7: return [255 - r, 255 - r, 255 - r]
        default: return [0, 0, 0]
        }
    }

    function pick(x) {
        var length = barArea.width
        var c = colorAt(length > 1 ? Math.max(0, Math.min(length - 1, x)) / (length - 1) : 0)
        setColor(c[0], c[1], c[2])
        colorEdited(red, green, blue)
    }

    // All three fields become the colour; a field left empty keeps its value.
    function commitFields() {
        setColor(channel(fieldR.text, red), channel(fieldG.text, green), channel(fieldB.text, blue))
        colorEdited(red, green, blue)
    }

    implicitWidth: fieldsBesideBar ? bar.width + spacing + fieldBox.width : Math.max(bar.width, fieldBox.width)
    implicitHeight: fieldsBesideBar ? Math.max(bar.height, fieldBox.height) : bar.height + spacing + fieldBox.height
    width: implicitWidth
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.2

    SkinImage {
        id: bar
        objectName: "colorBar"
        image: sourceDraw_palette
        width: 100
        height: implicitHeight > 0 ? implicitHeight : 14

        Rectangle {
            id: barArea
            objectName: "colorBarArea"
            x: 2
            y: 2
            width: 96
            height: bar.height - 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#000000" }
                GradientStop { position: 0.125; color: "#FF0000" }
                GradientStop { position: 0.25; color: "#FFFF00" }
                GradientStop { position: 0.375; color: "#00FF00" }
                GradientStop { position: 0.5; color: "#00FFFF" }
                GradientStop { position: 0.625; color: "#0000FF" }
                GradientStop { position: 0.75; color: "#FF00FF" }
                GradientStop { position: 0.875; color: "#FFFFFF" }
                GradientStop { position: 1.0; color: "#000000" }
            }

            MouseArea {
                anchors.fill: parent
                // The pick is the press point; moving while held changes nothing.
                onPressed: function(mouse) { editor.pick(mouse.x) }
            }
        }
    }

    // One number field with its label.
    component NumberField: Row {
        id: fieldRow
        property string label: ""
        property int value: 0
        property alias text: input.text
        property alias input: input
        // Return or Enter in the field; the field lost the focus.
        signal returnPressed
        signal focusLost
        onValueChanged: input.text = String(value)

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: fieldRow.label
            font.family: globalSetting_fontFamily
            font.pixelSize: globalSetting_size
            font.bold: true
            color: input.activeFocus ? globalSetting_color : globalSetting_color_enable
        }

        SkinImage {
            image: sourceDraw_inputValue
            width: 52
            height: implicitHeight > 0 ? implicitHeight : 18

            TextInput {
                id: input
                objectName: "colorInput"
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: TextInput.AlignVCenter
                horizontalAlignment: TextInput.AlignHCenter
                clip: true
                maximumLength: 3
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                inputMethodHints: Qt.ImhDigitsOnly
                selectByMouse: true
                text: String(fieldRow.value)
                font.family: globalSetting_fontFamily
                font.pixelSize: globalSetting_size
                font.bold: true
                color: activeFocus ? globalSetting_color : globalSetting_color_enable
                selectionColor: globalSetting_color
                onAccepted: fieldRow.returnPressed()
                onActiveFocusChanged: {
                    if (!activeFocus)
                        fieldRow.focusLost()
                }
            }
        }
    }

    Grid {
        id: fieldBox
        x: editor.fieldsBesideBar ? bar.width + editor.spacing : 0
        y: editor.fieldsBesideBar ? 0 : bar.height + editor.spacing
        columns: editor.fieldsBesideBar ? 1 : 3
        spacing: editor.fieldsBesideBar ? 2 : editor.spacing

        NumberField {
            id: fieldR
            objectName: "colorFieldR"
            label: "R "
            value: editor.red
            onReturnPressed: editor.commitFields()
            onFocusLost: editor.commitEdits()
        }
        NumberField {
            id: fieldG
            objectName: "colorFieldG"
            label: "G "
            value: editor.green
            onReturnPressed: editor.commitFields()
            onFocusLost: editor.commitEdits()
        }
        NumberField {
            id: fieldB
            objectName: "colorFieldB"
            label: "B "
            value: editor.blue
            onReturnPressed: editor.commitFields()
            onFocusLost: editor.commitEdits()
        }
    }
}
