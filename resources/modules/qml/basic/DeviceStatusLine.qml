import QtQuick

// One quiet line about the keyboard: connected with its firmware version, no
// keyboard found, or a keyboard this user may not open, with the fix. Native
// code sets the state after every discovery, through the root's
// setDeviceStatus; nothing shows until the first one.
Item {
    id: statusLine

    readonly property int stateNotFound: 0
    readonly property int stateConnected: 1
    readonly property int stateNoAccess: 2

    property bool known: false
    property int deviceState: stateNotFound
    property string firmware: ""

    // The scene's string list (the status texts are entries 115 to 117) and
    // its look.
    property var strings: []
    property string fontFamily: ""
    property color textColor: "white"
    property color warningColor: "#ffb347"

    readonly property string text: known ? textFor(deviceState, firmware, strings) : ""

    // Native code may send anything: an unknown state reads as "none found".
    function setStatus(state, firmwareVersion) {
        var s = Math.floor(Number(state))
        deviceState = (s === stateConnected || s === stateNoAccess) ? s : stateNotFound
        firmware = (firmwareVersion === undefined || firmwareVersion === null) ? "" : String(firmwareVersion)
        known = true
    }

    function textFor(state, version, list) {
        var index = state === stateConnected ? 115 : state === stateNoAccess ? 117 : 116
        var entry = (list && list.length > index && list[index] !== undefined && list[index] !== null)
                    ? String(list[index]) : ""
        return state === stateConnected ? entry.replace("%1", version) : entry
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "deviceStatusText"
        width: statusLine.width
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: statusLine.fontFamily
        font.pixelSize: 11
        color: statusLine.deviceState === statusLine.stateNoAccess ? statusLine.warningColor
                                                                   : statusLine.textColor
        opacity: 0.85
        text: statusLine.text
    }
}
