import QtQuick
import QtTest

// The backlighting page in the whole scene: its two bytes read from the
// profile and from the factory profile, packed again on apply with the colour
// page's five bytes as stored, the enable rules and the shown colours.
MainSceneCase {
    id: sceneTest
    name: "PageBackLighting"

    function page() { return builtPage("pageBackLighting") }

    function openPage(extra) {
        startWithPage(3, extra)
        verify(page().visible)
    }

    function shown() {
        var p = page()
        return { effect: p.effectIndex, brightness: item("backlightBrightness").currentIndex,
                 speed: item("backlightSpeed").currentIndex, color: item("backlightColors").currentIndex,
                 direction: item("backlightDirection").currentIndex }
    }

    function sentBytes() {
        var sent = calls("ui_View.ui_08H_SetLEDType")
        compare(sent.length, 1)
        return sent[0]
    }

    // bl0, bl1 → the controls → what apply sends, read from the profile by
    // initUI (speed capped at four cells) or from the factory profile by
    // pageReset (not capped).
    function test_bytes_data() {
        return [
            { tag: "speed code 1 by initUI", how: "init", bl: [0x00, 0x01],
              shown: { effect: 0, brightness: 0, speed: 4, color: 0, direction: 1 }, sent: [0x00, 0x04] },
            { tag: "speed code 1 by pageReset", how: "reset", bl: [0x00, 0x01],
              shown: { effect: 0, brightness: 0, speed: 7, color: 0, direction: 1 }, sent: [0x00, 0x01] },
            { tag: "speed code 6 by initUI", how: "init", bl: [0x22, 0x06],
              shown: { effect: 2, brightness: 1, speed: 2, color: 0, direction: 1 }, sent: [0x22, 0x06] },
            { tag: "all fields set", how: "init", bl: [0xE3, 0x7D],
              shown: { effect: 3, brightness: 7, speed: 3, color: 7, direction: 2 }, sent: [0xE3, 0x7D] },
            { tag: "direction bit 7 is not read", how: "init", bl: [0x41, 0x94],
              shown: { effect: 1, brightness: 2, speed: 4, color: 2, direction: 1 }, sent: [0x41, 0x14] },
            { tag: "effect bits 0-4", how: "reset", bl: [0x1F, 0x0F],
              shown: { effect: 31, brightness: 0, speed: 1, color: 1, direction: 1 }, sent: [0x1F, 0x0F] },
            { tag: "texts from a profile file", how: "init", bl: ["98", "77"],
              shown: { effect: 2, brightness: 3, speed: 3, color: 1, direction: 2 }, sent: [0x62, 0x4D] },
        ]
    }

    function test_bytes(data) {
        var record = [7, 45, 2, 1, 3, data.bl[0], data.bl[1]]
        if (data.how === "init") {
            openPage({ ui_88H_GetLEDType: record })
        } else {
            openPage({ ui_88H_GetLEDType: [7, 45, 2, 1, 3, 0, 0],
                       loadDefaultProfile: { "color/ledType": [0, 0, 0, 0, 0, data.bl[0], data.bl[1]] } })
            page().pageReset()
            compare(callNames("ui_View.ui_"), [], "reset sends nothing")
        }
        compare(shown(), data.shown)
        page().pageApply()
        compare(sentBytes(), [7, 45, 2, 1, 3].concat(data.sent), "the colour page's bytes as stored")
    }

    // An empty record reads as zero bytes; apply then sends zeros around
    // the page's own two bytes.
    function test_emptyRecord() {
        openPage({ ui_88H_GetLEDType: [] })
        compare(shown(), { effect: 0, brightness: 0, speed: 0, color: 0, direction: 1 })
        mouseClick(findChild(item("backlightButtons"), "applyButton"))
        compare(sentBytes(), [0, 0, 0, 0, 0, 0x00, 0x00])
    }

    // Choosing with the mouse; nothing is sent until apply.
    function test_choosing() {
        openPage({ ui_88H_GetLEDType: [1, 60, 1, 0, 0, 0x00, 0x04] })
        mouseClick(item("backlightEffect2"))
        compare(page().effectIndex, 2)
        compare([0, 1, 2, 3].map(function(i) { return item("backlightEffect" + i).isSelect }),
                [false, false, true, false])
        mouseClick(item("backlightEffect2"))
        verify(item("backlightEffect2").isSelect, "a chosen item stays chosen")
        mouseClick(findChild(item("backlightColors"), "swatch5"))
        mouseClick(findChild(item("backlightDirection"), "wheelCell2"))
        var bright = findChild(item("backlightBrightness"), "sliderArea")
        mousePress(bright, 10, 10)
        mouseRelease(bright, 125, 10)
        var speed = findChild(item("backlightSpeed"), "sliderArea")
        mousePress(speed, 10, 10)
        mouseRelease(speed, 30, 10)
        compare(shown(), { effect: 2, brightness: 7, speed: 2, color: 5, direction: 2 })
        compare(callNames("ui_View.ui_"), [])
        mouseClick(findChild(item("backlightButtons"), "applyButton"))
        compare(sentBytes(), [1, 60, 1, 0, 0, 0xE2, 0x6E])
    }

    // Colours for effects 0, 1, 2; direction for effect 2 only.
    function test_enableRules_data() {
        return [
            { effect: 0, color: true, direction: false },
            { effect: 1, color: true, direction: false },
            { effect: 2, color: true, direction: true },
            { effect: 3, color: false, direction: false },
        ].map(function(row) { row.tag = "effect " + row.effect; return row })
    }

    function test_enableRules(data) {
        openPage({})
        mouseClick(item("backlightEffect" + data.effect))
        compare(item("backlightColors").enabled, data.color)
        compare(item("backlightDirection").enabled, data.direction)
        compare(item("backlightSpeed").enabled, true)
        compare(item("backlightBrightness").enabled, true)
        compare(item("backlightColors").opacity, data.color ? 1.0 : 0.2)
    }

    // The colours are read each time the page opens; an empty list keeps
    // what was shown.
    function test_colorsFollowTheProfile() {
        var first = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21]
        openPage({ ui_B0H_GetColor: first })
        compare(page().colors, first)
        item("pageArea").show(-1)
        tryCompare(page(), "visible", false)
        var second = first.map(function(v) { return 255 - v })
        ui_View.replies = Object.assign({}, ui_View.replies, { ui_B0H_GetColor: second })
        item("pageArea").show(3)
        tryCompare(page(), "visible", true)
        compare(page().colors, second)
        ui_View.replies = Object.assign({}, ui_View.replies, { ui_B0H_GetColor: [] })
        page().syncColor()
        compare(page().colors, second)
        ui_View.replies = Object.assign({}, ui_View.replies, { ui_B0H_GetColor: ["9", "x", 300, -4] })
        page().syncColor()
        compare(page().colors.slice(0, 5), [9, 253, 255, 0, 250], "numbers taken, others kept, 0 … 255")
    }

    function test_builtInColors() {
        openPage({})
        compare(page().colors, [255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 255,
                                255, 255, 255])
    }

    function test_translateStrings() {
        openPage({})
        compare(item("backlightEffect3").chkStr, String(scene.globalSetting_stringList[91]),
                "a page built after the language was chosen shows it")
        var strings = []
        for (var i = 0; i < 115; ++i)
            strings.push("s" + i)
        settings()._StringList = strings
        scene.translateStrings("x")
        compare([0, 1, 2, 3].map(function(i) { return item("backlightEffect" + i).chkStr }),
                ["s88", "s89", "s90", "s91"])
    }
}
