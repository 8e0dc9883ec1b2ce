import QtQuick
import QtTest
import ZR770.Preview
import "qrc:/modules/qml/T7"

// The colour page's keyboard picture: the key model built from the shipped
// layout, and the keys drawn in the colours the effect controller computes.
SceneCase {
    id: mainIten
    name: "Preview"

    Effect_Controler_T7 { id: controller; seed: 5 }
    Model_Color_T7 { id: model; x: 10; y: 10; controller: controller }

    function keyNamed(name) {
        for (var i = 0; i < model.keys.length; ++i) {
            if (model.keys[i].name === name)
                return model.keys[i]
        }
        return null
    }

    // The strongest tint towards `channel` (0 R, 1 G, 2 B) among the
    // pixels of `key` in `image`: the channel minus the larger other one.
    function tint(image, key, channel) {
        var best = -1
        for (var y = key.y; y < key.y + key.height; ++y) {
            for (var x = key.x; x < key.x + key.width; ++x) {
                var p = image.pixel(x, y)
                var c = [p.r, p.g, p.b]
                best = Math.max(best, c[channel] - Math.max(c[(channel + 1) % 3], c[(channel + 2) % 3]))
            }
        }
        return best
    }

    function grabAfterRedraw() {
        var glow = findChild(model, "glowLayer")
        var before = glow.redraws
        tryVerify(function() { return glow.redraws > before })
        wait(0) // let the frame reach the window
        return grabImage(model)
    }

    function init() {
        ui_View.reset()
        _KeyCodeString.initUI(shippedHWDef, [], [])
        model.initUI(shippedHWDef)
        controller.brightnessLevel = 7
        controller.speedLevel = 4
        controller.colorIndex = 0
    }

    function test_builtFromTheShippedLayout() {
        var count = shippedHWDef[0]
        verify(count > 100, "the shipped layout lists the keyboard's keys")
        compare(model.keys.length, count)
        compare(model.getKey.length, shippedHWDef[1])
        compare(controller.keyCount, count)
        var claimed = {}
        for (var i = 0; i < model.keys.length; ++i) {
            var key = model.keys[i]
            var at = 2 + 6 * i
            compare(key.swId, i)
            compare([key.x, key.y, key.keyType, key.name, key.matrix],
                    [shippedHWDef[at], shippedHWDef[at + 1], shippedHWDef[at + 2], shippedHWDef[at + 3],
                     shippedHWDef[at + 4]])
            verify(key.width > 0 && key.height > 0, key.name + " has the size of its cap")
            compare(key.x0, key.x + Math.floor(key.width / 2))
            compare(key.y0, key.y + Math.floor(key.height / 2))
            verify(key.posYId >= 0, key.name + " belongs to a row")
            verify(model.keysPosX.indexOf(key.x0 * 256 + i) >= 0)
            verify(model.getKey[key.matrix] === key)
            claimed[key.matrix] = true
        }
        for (var m = 0; m < model.getKey.length; ++m) {
            if (!claimed[m])
                compare([model.getKey[m].matrix, model.getKey[m].swId, model.getKey[m].name], [-1, -1, ""])
        }
        for (var s = 1; s < model.keysPosY.length; ++s) {
            verify(model.keysPosX[s - 1] < model.keysPosX[s])
            verify(model.keysPosY[s - 1] < model.keysPosY[s])
        }
        // The top row is the function row; the last key is in the last row.
        compare(keyNamed("ESC").posYId, 0)
        compare(keyNamed("F1").posYId, 0)

        // A second call builds nothing new.
        var keys = model.keys
        model.initUI(shippedHWDef)
        verify(model.keys === keys)
        compare(controller.keyCount, count)
    }

    function test_keyPressesFindTheirKeysAsTheTranslatorDoes() {
        for (var i = 0; i < model.keys.length; ++i) {
            var code = model.keys[i].keyCode
            compare(controller.matrixOfKeyCode(code), _KeyCodeString.keycodeTomatrix(code), model.keys[i].name)
        }
        controller.play(0x03)
        var esc = keyNamed("ESC")
        var f1 = keyNamed("F1")
        controller.detectKeyboard(false, esc.keyCode)
        compare(esc.shownColor()[3], 0, "a release lights nothing")
        controller.detectKeyboard(true, esc.keyCode)
        compare(esc.shownColor(), [255, 0, 0, 255])
        compare(f1.shownColor()[3], 0)
    }

    function test_keysTakeTheirColours() {
        var esc = keyNamed("ESC")
        controller.play(0x02) // all dark first, so the static effect changes the picture
        controller.play(0x00)
        var image = grabAfterRedraw()
        verify(tint(image, esc, 0) > 0.3, "the label glows red")
        verify(tint(image, esc, 1) < 0.1)

        controller.colorIndex = 1
        image = grabAfterRedraw()
        verify(tint(image, esc, 1) > 0.3, "the label glows green at once")
        verify(tint(image, esc, 0) < 0.1)

        // An all-zero picture: only the faint white base, no colour.
        controller.pic_01 = new Array(512).fill(0)
        controller.play(0x33)
        image = grabAfterRedraw()
        for (var c = 0; c < 3; ++c)
            verify(tint(image, esc, c) < 0.05, "no tint in channel " + c)
    }

    function test_effectAnimatesAndRedraws() {
        var glow = findChild(model, "glowLayer")
        controller.speedLevel = 1
        controller.play(0x02)
        var before = glow.redraws
        tryVerify(function() { return controller.stepsTaken > 20 && glow.redraws > before + 3 })
        // Hidden: the drawn type stays, only the static timer runs.
        controller.play(-1)
        compare(controller.type, 0x02)
        compare(controller.running, 0x00)
    }

    // The largest difference (0 ... 255) of any channel between two
    // pictures over the keys' areas.
    function largestDifference(a, b) {
        var worst = 0
        for (var i = 0; i < model.keys.length; ++i) {
            var key = model.keys[i]
            for (var y = key.y; y < key.y + key.height; ++y) {
                for (var x = key.x; x < key.x + key.width; ++x) {
                    var p = a.pixel(x, y), q = b.pixel(x, y)
                    worst = Math.max(worst, Math.abs(p.r - q.r), Math.abs(p.g - q.g), Math.abs(p.b - q.b))
                }
            }
        }
        return Math.round(worst * 255)
    }

    // Where a key's own images are opaque under its label, the layer draws
    // them and the label as one opaque box; that box must look exactly as
    // the label drawn over the key does (at partial opacity every label is
    // drawn over the scene), with the selection frame shown or not.
    function test_opaqueLabelsLookLikeTheKeys() {
        var glow = findChild(model, "glowLayer")
        var key = keyNamed("ENTER")
        controller.play(0x02)
        controller.play(0x00)
        var frames = [false, true, false]
        for (var f = 0; f < frames.length; ++f) {
            key.isFrameShown = frames[f]
            model.opacity = 1
            var composed = grabAfterRedraw()
            verify(glow.opaqueLabels > model.keys.length / 2,
                   "labels on opaque caps are opaque boxes: " + glow.opaqueLabels)
            model.opacity = 0.999
            var plain = grabAfterRedraw()
            compare(glow.opaqueLabels, 0)
            var worst = largestDifference(composed, plain)
            verify(worst <= 1, "frame " + frames[f] + ": the boxes differ by " + worst)
        }
        model.opacity = 1
    }

    function test_selectionFrame() {
        var key = keyNamed("F1")
        var frame = findChild(key, "frame")
        verify(!frame.visible)
        key.isFrameShown = true
        verify(frame.visible)
        compare(frame.status, Image.Ready)
        compare([frame.width, frame.height], [key.width, key.height])
        key.isFrameShown = false
    }
}
