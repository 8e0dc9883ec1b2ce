import QtQuick

// The keyboard's status line in the whole scene: the root function native
// code calls after each discovery, the text of each state in the scene's
// language, and what odd values from native code turn into.
MainSceneCase {
    name: "DeviceStatus"

    readonly property string connectedText: "Keyboard connected, firmware %1"
    readonly property string noneText: "No keyboard found"
    readonly property string noAccessText: "Keyboard found, but this user may not open it: "
                                            + "install the udev rule 70-zr770.rules, then plug the keyboard in again"

    function test_nothingShownBeforeTheFirstDiscovery() {
        compare(item("deviceStatusLine").text, "")
    }

    function test_eachState_data() {
        return [
            { tag: "connected", state: 1, firmware: "01.03", text: connectedText.replace("%1", "01.03") },
            { tag: "none found", state: 0, firmware: "", text: noneText },
            { tag: "not openable", state: 2, firmware: "", text: noAccessText },
            { tag: "state as text", state: "1", firmware: "02.10", text: connectedText.replace("%1", "02.10") },
            { tag: "unknown state", state: 7, firmware: "01.03", text: noneText },
            { tag: "not a number", state: "x", firmware: null, text: noneText },
            { tag: "no firmware text", state: 1, firmware: undefined, text: connectedText.replace("%1", "") }
        ]
    }

    function test_eachState(data) {
        scene.setDeviceStatus(data.state, data.firmware)
        compare(item("deviceStatusLine").text, data.text)
    }

    // Once the bars are in place, the line sits in the bottom bar inside the
    // window, left of its buttons, even with its longest text.
    function test_placedInTheBottomBar() {
        startScene(1)
        scene.setDeviceStatus(2, "")
        var line = item("deviceStatusText")
        verify(line.visible)
        var box = line.mapToItem(scene, 0, 0, line.width, line.height)
        var bar = item("dnItem").mapToItem(scene, 0, 0, item("dnItem").width, item("dnItem").height)
        verify(box.x >= bar.x && box.y >= bar.y && box.y + box.height <= bar.y + bar.height,
               "inside the bar: " + JSON.stringify(box) + " in " + JSON.stringify(bar))
        verify(box.y + box.height <= scene.height)
        var reset = item("allResetButton").mapToItem(scene, 0, 0)
        verify(box.x + line.contentWidth < reset.x, "left of the buttons")
        compare(line.lineCount <= 2, true)
    }

    function test_followsChangesAndTheLanguage() {
        var line = item("deviceStatusLine")
        scene.setDeviceStatus(1, "01.03")
        scene.setDeviceStatus(0, "")
        compare(line.text, noneText, "the last state counts")

        var pack = ["Nazli"]
        for (var i = 1; i <= 117; ++i)
            pack.push("فا" + i)
        pack[115] = "وصل است %1"
        settings()._StringList = pack
        compare(line.text, "فا116")
        scene.setDeviceStatus(1, "01.03")
        compare(line.text, "وصل است 01.03")

        // A pack from before the status texts: the scene's own texts stand in.
        settings()._StringList = pack.slice(0, 115)
        compare(line.text, connectedText.replace("%1", "01.03"))
    }

    function test_notOpenableStandsOut() {
        scene.setDeviceStatus(1, "01.03")
        var connectedColour = String(item("deviceStatusText").color)
        scene.setDeviceStatus(2, "")
        verify(String(item("deviceStatusText").color) !== connectedColour)
    }
}
