import QtQuick

// The fade of a pop-up: in over 1.5 × `animation_speed`, out over
// `animation_speed`; `target` is hidden when a fade-out ends or is stopped.
Item {
    id: fader

    property Item target: null
    property alias fadeIn: fadeIn
    property alias fadeOut: fadeOut

    // The fade-out ended or was stopped; the target is hidden.
    signal hidden

    NumberAnimation {
        id: fadeIn
        objectName: "fadeIn"
        target: fader.target
        property: "opacity"
        from: 0
        to: 1
        duration: 1.5 * animation_speed
        easing.type: Easing.OutExpo
    }

    NumberAnimation {
        id: fadeOut
        objectName: "fadeOut"
        target: fader.target
        property: "opacity"
        from: 1
        to: 0
        duration: animation_speed
        easing.type: Easing.OutExpo
        onStopped: {
            fader.target.visible = false
            fader.hidden()
        }
    }
}
