import QtQuick

// How a drop-down opens and closes: `target` slides down from `distance`
// above its place and back. A request that meets a running slide finishes
// that slide at once, never queues behind it.
Item {
    id: slide

    property Item target: null
    property real distance: 0
    property int duration: 0
    // True once the opening has ended, false once the closing has.
    property bool isSelect: false
    // Whether the list is to be drawn: open, or on its way.
    readonly property bool shown: isSelect || openAnimation.running || closeAnimation.running

    // The opening starts; the closing has ended.
    signal opened
    signal closed

    function show() {
        if (closeAnimation.running) {
            closeAnimation.complete()
            show()
            return
        }
        if (openAnimation.running) {
            openAnimation.complete()
            return
        }
        if (!isSelect)
            openAnimation.start()
    }

    function close() {
        if (openAnimation.running) {
            openAnimation.complete()
            close()
            return
        }
        if (closeAnimation.running) {
            closeAnimation.complete()
            return
        }
        if (isSelect)
            closeAnimation.start()
    }

    NumberAnimation {
        id: openAnimation
        objectName: "openAnimation"
        target: slide.target
        property: "y"
        from: -slide.distance
        to: 0
        duration: slide.duration
        easing.type: Easing.OutQuad
        onStarted: slide.opened()
        onFinished: slide.isSelect = true
    }

    NumberAnimation {
        id: closeAnimation
        objectName: "closeAnimation"
        target: slide.target
        property: "y"
        from: 0
        to: -slide.distance
        duration: slide.duration
        easing.type: Easing.OutQuad
        onFinished: {
            slide.isSelect = false
            slide.closed()
        }
    }
}
