import QtQuick

// The keyboard picture of the key definition page: one key per key of the
// layout, held by matrix position. A position without a key holds an inert
// placeholder whose code is always 0. Keeps the selected position and the
// key being dragged; the page decides what a drop means.
Item {
    id: kbModel

    // The keyboard's key matrix has this many positions.
    readonly property int maxSlots: 128

    // Indexed by matrix position: a key, or a placeholder (matrix -1).
    property var getKey: []
    // The selected matrix position.
    property int curKeyMatrix: 0
    // The key being dragged, or null.
    property var dragingKey: null
    // Where the dragged key was grabbed, in the key's own coordinates.
    property real grabX: 0
    property real grabY: 0

    // A drag moved (isDropped false) or ended (isDropped true) with the
    // pointer at (x, y) in this item's coordinates.
    signal dragKey(var key, real x, real y, bool isDropped)
    // A key was clicked (pressed and released on it) and is now selected.
    signal keyClicked(var key)

    function toInt(value) {
        if (value === null || value === undefined || value === "")
            return NaN
        var n = Number(value)
        return (isFinite(n) && Math.floor(n) === n) ? n : NaN
    }

    function placeholder() {
        return { matrix: -1, keyCode: 0, keyCode_Default: 0, keyName: "", keyType: 0 }
    }

    function isKey(slot) {
        var key = getKey[slot]
        return key !== undefined && key !== null && key.matrix >= 0
    }

    // hwDef: key count, slot count, then x, y, key type, name, matrix
    // position and factory code of each key. A short list gives fewer keys;
    // a key with an odd entry, a position outside the matrix or a position
    // already taken is left out.
    function initUI(hwDef) {
        var defs = []
        var slots = 0
        var list = (hwDef && typeof hwDef === "object" && typeof hwDef.length === "number") ? hwDef : []
        if (list.length >= 2) {
            var count = toInt(list[0])
            slots = Math.max(0, Math.min(maxSlots, toInt(list[1]) || 0))
            var taken = {}
            for (var k = 0; k < count; ++k) {
                var base = 2 + 6 * k
                if (base + 5 >= list.length)
                    break
                var def = {
                    x: Number(list[base]), y: Number(list[base + 1]),
                    keyType: toInt(list[base + 2]),
                    keyName: list[base + 3] === undefined || list[base + 3] === null ? "" : String(list[base + 3]),
                    matrix: toInt(list[base + 4]), code: toInt(list[base + 5])
                }
                if (!isFinite(def.x) || !isFinite(def.y) || isNaN(def.keyType) || isNaN(def.code)
                        || !(def.matrix >= 0 && def.matrix < slots) || taken[def.matrix])
                    continue
                taken[def.matrix] = true
                defs.push(def)
            }
        }
        dragingKey = null
        repeater.model = defs

        var byMatrix = []
        for (var s = 0; s < slots; ++s)
            byMatrix.push(placeholder())
        for (var i = 0; i < repeater.count; ++i) {
            var key = repeater.itemAt(i)
            byMatrix[key.matrix] = key
        }
        getKey = byMatrix
    }

    function startDrag(key, x, y) {
        grabX = x
        grabY = y
        dragingKey = key
        var p = key.mapToItem(kbModel, x, y)
        dragKey(key, p.x, p.y, false)
    }

    function moveDrag(key, x, y) {
        if (dragingKey !== key)
            return
        var p = key.mapToItem(kbModel, x, y)
        dragKey(key, p.x, p.y, false)
    }

    function endDrag(key, x, y) {
        if (dragingKey !== key)
            return
        var p = key.mapToItem(kbModel, x, y)
        dragingKey = null
        dragKey(key, p.x, p.y, true)
    }

    function cancelDrag() {
        dragingKey = null
    }

    function selectKey(key) {
        if (!key.selectable)
            return
        curKeyMatrix = key.matrix
        keyClicked(key)
    }

    width: 738
    height: 250

    Repeater {
        id: repeater
        model: []
        onItemAdded: function(index, item) { item.keyModel = kbModel }
        delegate: Key_KeyDefine {
            required property var modelData
            objectName: "key" + modelData.matrix
            x: modelData.x
            y: modelData.y
            keyType: modelData.keyType
            keyName: modelData.keyName
            matrix: modelData.matrix
            keyCode: modelData.code
            keyCode_Default: modelData.code
        }
    }
}
