import QtQuick
import QtTest
import "qrc:/modules/qml/common"

// The colour editor: the bar's colour arithmetic, a press (not a drag)
// picking a colour, and the number fields taken on Return, on losing focus
// or when the owner asks.
SceneCase {
    id: mainIten
    name: "ColorEditor"

    property url sourceDraw_palette: skinFolder + "common/draw_palette.png"
    property url sourceDraw_inputValue: skinFolder + "common/draw_inputValue.png"

    ColorEditor { id: editor; x: 20; y: 20 }
    TextInput { id: elsewhere; x: 20; y: 200; width: 50; height: 20 }

    SignalSpy { id: editedSpy; target: editor; signalName: "colorEdited" }

    function init() {
        ui_View.reset()
        editor.setColor(255, 255, 255)
        editedSpy.clear()
        elsewhere.forceActiveFocus()
    }

    function input(channel) {
        var field = findChild(editor, "colorField" + channel)
        verify(field, "field " + channel)
        return field.input
    }

    function edited(i) {
        return Array.prototype.slice.call(editedSpy.signalArguments[i])
    }

    function shown() {
        return [input("R").text, input("G").text, input("B").text].join(",")
    }

    function test_colorAt_data() {
        return [
            { tag: "left edge black", p: 0, rgb: [0, 0, 0] },
            { tag: "half way into red", p: 1 / 16, rgb: [128, 0, 0] },
            { tag: "red", p: 0.125, rgb: [255, 0, 0] },
            { tag: "orange", p: 0.125 + 1 / 16, rgb: [255, 128, 0] },
            { tag: "yellow", p: 0.25, rgb: [255, 255, 0] },
            { tag: "green", p: 0.375, rgb: [0, 255, 0] },
            { tag: "cyan", p: 0.5, rgb: [0, 255, 255] },
            { tag: "blue", p: 0.625, rgb: [0, 0, 255] },
            { tag: "magenta", p: 0.75, rgb: [255, 0, 255] },
            { tag: "white", p: 0.875, rgb: [255, 255, 255] },
            { tag: "white fading", p: 0.875 + 1 / 16, rgb: [127, 127, 127] },
            { tag: "right edge black", p: 1, rgb: [0, 0, 0] },
            { tag: "past the right edge", p: 1.5, rgb: [0, 0, 0] },
        ]
    }

    function test_colorAt(data) {
        compare(editor.colorAt(data.p), data.rgb)
    }

    // The bar is 96 px: pixel x stands for x / 95.
    function test_pressPicksDragDoesNot() {
        var bar = findChild(editor, "colorBarArea")
        compare(bar.width, 96)
        var x = Math.round(95 * 0.375)                    // 36: p 0.3789
        var expected = editor.colorAt(x / 95)
        mousePress(bar, x, 3)
        compare(editedSpy.count, 1)
        compare(edited(0), expected)
        compare([editor.red, editor.green, editor.blue], expected)
        compare(shown(), expected.join(","))
        mouseMove(bar, 80, 3)
        mouseRelease(bar, 80, 3)
        compare(editedSpy.count, 1, "a drag picks nothing more")
        compare([editor.red, editor.green, editor.blue], expected)
        mousePress(bar, 95, 3)
        mouseRelease(bar, 95, 3)
        compare(edited(1), [0, 0, 0], "the last pixel is the right end")
    }

    function test_setColorTellsNobody() {
        editor.setColor(1, 2, 3)
        compare(shown(), "1,2,3")
        editor.setColor(-4, 300, "x")
        compare([editor.red, editor.green, editor.blue], [0, 255, 3])
        compare(editedSpy.count, 0)
    }

    function typeInto(channel, text) {
        var field = input(channel)
        mouseClick(field)
        verify(field.activeFocus)
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_fieldCommits_data() {
        return [
            { tag: "Return", how: "return", typed: "12", rgb: [12, 255, 255] },
            { tag: "losing focus", how: "focus", typed: "7", rgb: [7, 255, 255] },
            { tag: "the owner asks", how: "commit", typed: "200", rgb: [200, 255, 255] },
            { tag: "at most three digits", how: "return", typed: "1234", rgb: [123, 255, 255] },
            { tag: "above 255", how: "return", typed: "300", rgb: [255, 255, 255] },
            { tag: "letters are refused", how: "return", typed: "4a5", rgb: [45, 255, 255] },
            { tag: "empty keeps the value", how: "focus", typed: "", rgb: [255, 255, 255] },
        ]
    }

    function test_fieldCommits(data) {
        typeInto("R", data.typed)
        compare(editedSpy.count, 0, "nothing is taken while typing")
        if (data.how === "return")
            keyClick(Qt.Key_Return)
        else if (data.how === "focus")
            elsewhere.forceActiveFocus()
        else
            editor.commitEdits()
        compare(editedSpy.count, 1)
        compare(edited(0), data.rgb)
        compare([editor.red, editor.green, editor.blue], data.rgb)
        compare(shown(), data.rgb.join(","))
        // Once taken, neither focus loss nor the owner's request repeats it.
        elsewhere.forceActiveFocus()
        editor.commitEdits()
        compare(editedSpy.count, 1)
    }

    // All three fields are taken together: a second field's typed value is
    // not lost when the first one commits.
    function test_commitTakesAllFields() {
        typeInto("G", "10")
        input("B").text = "20"
        keyClick(Qt.Key_Return)
        compare(edited(0), [255, 10, 20])
    }

    function test_setColorReplacesTypedText() {
        typeInto("B", "9")
        editor.setColor(255, 255, 255)
        compare(shown(), "255,255,255")
        elsewhere.forceActiveFocus()
        compare(editedSpy.count, 0)
    }
}
