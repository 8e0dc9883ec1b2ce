import QtQuick

// A key of the colour page's picture, tied to the effect controller that
// computes what it shows.
Key_Color {
    id: key

    property var controller: null

    // What the key shows now: [R, G, B, alpha]; alpha may exceed 255 at
    // brightness levels above 7, and is drawn as 255 then.
    function shownColor() {
        return key.controller ? key.controller.keyColor(key.swId) : []
    }
}
