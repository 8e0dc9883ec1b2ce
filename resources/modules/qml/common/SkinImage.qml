import QtQuick

// An image that is decoded the first time it is shown, not when the scene is
// built. The pages, the settings panel and the menus hold most of the
// skin's pixels, and a session shows few of them; nothing of the scene is
// shown before the start-up animation. Once shown, the image keeps its
// picture while hidden and follows a change of `image` (a new skin) at once.
Image {
    // The picture; `source` takes it over once the item has been shown.
    property url image
    property bool wasShown: false

    function noteShown() {
        if (visible)
            wasShown = true
    }

    onVisibleChanged: noteShown()
    Component.onCompleted: noteShown()
    source: wasShown ? image : ""
}
