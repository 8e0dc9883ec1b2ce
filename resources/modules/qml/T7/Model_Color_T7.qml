import QtQuick
import ZR770.Preview

// The keyboard picture of the colour page, with the live effect preview.
// initUI(hwDef) builds one key per layout entry, once; the page's effect
// controller then computes what every key shows, and one glow layer draws
// all labels in those colours.
Item {
    id: model

    // The page's Effect_Controler_T7.
    property var controller: null
    // The keys in creation order (index = swId).
    property var keys: []
    // The same keys by matrix slot; slots no key claims hold an inert
    // placeholder.
    property var getKey: []
    // Per key (centre x * 256) + swId, resp. centre y; sorted ascending.
    property var keysPosX: []
    property var keysPosY: []
    property bool built: false

    // No layout addresses more matrix slots than this.
    readonly property int maxSlots: 1024

    function number(value) {
        var n = Number(value)
        return isFinite(n) ? Math.floor(n) : 0
    }

    function placeholder() {
        return { x: 0, y: 0, x0: 0, y0: 0, width: 0, height: 0, keyType: 0, name: "",
                 matrix: -1, swId: -1, keyCode: 0, posYId: -1, isFrameShown: false,
                 _R: 0, _G: 0, _B: 0 }
    }

    // hwDef: key count N, matrix slot count M, then six values per key
    // (x, y, key type, name, matrix index, factory key code).
    function initUI(hwDef) {
        if (built)
            return
        var list = (hwDef && typeof hwDef === "object" && typeof hwDef.length === "number") ? hwDef : []
        var component = Qt.createComponent("Key_ColorPro.qml")
        if (component.status !== Component.Ready) {
            console.log("Error loading component:", component.errorString())
            return
        }
        built = true
        var count = list.length >= 2 ? Math.max(0, Math.min(number(list[0]), Math.floor((list.length - 2) / 6))) : 0
        var slots = list.length >= 2 ? Math.max(0, Math.min(number(list[1]), maxSlots)) : 0

        var made = []
        for (var i = 0; i < count; ++i) {
            var at = 2 + 6 * i
            var key = component.createObject(keyArea, {
                x: number(list[at]), y: number(list[at + 1]), keyType: number(list[at + 2]),
                name: String(list[at + 3] === undefined || list[at + 3] === null ? "" : list[at + 3]),
                matrix: number(list[at + 4]), keyCode: number(list[at + 5]), swId: i
            })
            if (key === null) {
                console.log("Error creating key:", i)
                continue
            }
            key.controller = Qt.binding(function() { return model.controller })
            made.push(key)
        }

        var bySlot = []
        for (var m = 0; m < slots; ++m)
            bySlot.push(null)
        var posX = [], posY = []
        for (var k = 0; k < made.length; ++k) {
            var one = made[k]
            if (one.matrix >= 0 && one.matrix < slots)
                bySlot[one.matrix] = one
            posX.push(one.x0 * 256 + one.swId)
            posY.push(one.y0 * 256 + one.swId)
        }
        for (m = 0; m < slots; ++m) {
            if (bySlot[m] === null)
                bySlot[m] = placeholder()
        }
        posX.sort(function(a, b) { return a - b })
        posY.sort(function(a, b) { return a - b })

        keys = made
        getKey = bySlot
        keysPosX = posX
        keysPosY = posY
        handOver()
    }

    // The controller builds its scripts from the keys; it gives each key
    // its row.
    function handOver() {
        if (!controller || !built)
            return
        controller.setKeys(keys, getKey.length)
        controller.initUI()
        for (var k = 0; k < keys.length; ++k)
            keys[k].posYId = controller.rowOf(k)
    }

    onControllerChanged: handOver()

    width: 738
    height: 250

    Item {
        id: keyArea
        anchors.fill: parent
    }

    Key_GlowLayer {
        objectName: "glowLayer"
        anchors.fill: parent
        controller: model.controller
        keys: model.keys
        font.family: globalSetting_fontFamily
        font.pixelSize: 11
        font.bold: true
    }
}
