import QtQuick
import QtTest

// The colour page in the whole scene: reading the stored lighting, the value
// mappings both ways, apply and reset with what they send, painting user
// pictures, the palette editor, and the bottom bar's ALL SAVE / ALL RESET.
MainSceneCase {
    id: sceneTest
    name: "PageColor"

    // Red, green, yellow, blue, cyan, magenta, white: what the page holds
    // until it reads a palette.
    readonly property var builtInPalette: [255, 0, 0, 0, 255, 0, 255, 255, 0, 0, 0, 255, 0, 255, 255,
                                           255, 0, 255, 255, 255, 255]
    readonly property var storedPalette: [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150,
                                          160, 170, 180, 190, 200, 210]
    readonly property var factoryPalette: [255, 0, 0, 255, 128, 0, 255, 255, 0, 0, 255, 0, 0, 0, 255,
                                           128, 0, 255, 255, 255, 255]

    function page() { return builtPage("pageColor") }

    function openPage(extra) {
        startWithPage(2, extra)
        verify(page().visible)
    }

    function lastLed() {
        var sent = calls("ui_View.ui_08H_SetLEDType")
        verify(sent.length > 0, "a lighting record was sent")
        return sent[sent.length - 1]
    }

    // The overlay intervals the page asked the root for, in order.
    property var protectRequests: []
    function noteProtect(interval) { protectRequests = protectRequests.concat([interval]) }
    function watchProtect() {
        protectRequests = []
        page().protectRequested.connect(noteProtect)
    }

    // Stored record → what the page shows → what apply sends. The profile
    // hands lists back as texts after a restart; the page reads both.
    function test_valueMappings_data() {
        return [
            { tag: "speed 5 shows 1, sends 4", led: [2, 60, 5, 0, 3, 9, 8],
              shown: { group: 1, entry: 2, speed: 1, brightness: 4, direction: 1, color: 3 },
              sent: [2, 60, 4, 0, 3, 9, 8] },
            { tag: "speed 0 shows 1", led: [0, 0, 0, 1, 0, 0, 0],
              shown: { group: 1, entry: 0, speed: 1, brightness: 0, direction: 2, color: 0 },
              sent: [0, 0, 4, 1, 0, 0, 0] },
            { tag: "speed 1 is the fastest cell", led: [5, 15, 1, 0, 7, 0, 0],
              shown: { group: 1, entry: 5, speed: 4, brightness: 1, direction: 1, color: 7 },
              sent: [5, 15, 1, 0, 7, 0, 0] },
            { tag: "speed 3, brightness 30", led: [11, 30, 3, 0, 6, 0, 0],
              shown: { group: 1, entry: 11, speed: 2, brightness: 2, direction: 1, color: 6 },
              sent: [11, 30, 3, 0, 6, 0, 0] },
            { tag: "brightness 63 shows 4, sends 60", led: [1, 63, 4, 0, 0, 0, 0],
              shown: { group: 1, entry: 1, speed: 1, brightness: 4, direction: 1, color: 0 },
              sent: [1, 60, 4, 0, 0, 0, 0] },
            { tag: "brightness 52 rounds to 3", led: [1, 52, 2, 0, 0, 0, 0],
              shown: { group: 1, entry: 1, speed: 3, brightness: 3, direction: 1, color: 0 },
              sent: [1, 45, 2, 0, 0, 0, 0] },
            { tag: "brightness 53 rounds to 4", led: [1, 53, 2, 0, 0, 0, 0],
              shown: { group: 1, entry: 1, speed: 3, brightness: 4, direction: 1, color: 0 },
              sent: [1, 60, 2, 0, 0, 0, 0] },
            { tag: "brightness past 63 keeps the slider", led: [1, 200, 2, 0, 0, 0, 0],
              before: [1, 15, 2, 0, 0, 0, 0],
              shown: { group: 1, entry: 1, speed: 3, brightness: 1, direction: 1, color: 0 },
              sent: [1, 15, 2, 0, 0, 0, 0] },
            { tag: "direction 3 is left", led: [6, 45, 4, 3, 0, 0, 0],
              shown: { group: 1, entry: 6, speed: 1, brightness: 3, direction: 2, color: 0 },
              sent: [6, 45, 4, 1, 0, 0, 0] },
            { tag: "user picture 4", led: [0x36, 45, 4, 0, 2, 0, 0],
              shown: { group: 0, entry: 3, speed: 1, brightness: 3, direction: 1, color: 2 },
              sent: [0x36, 45, 4, 0, 2, 0, 0] },
            { tag: "texts from a profile file", led: ["10", "30", "2", "1", "4", "33", "66"],
              shown: { group: 1, entry: 10, speed: 3, brightness: 2, direction: 2, color: 4 },
              sent: [10, 30, 2, 1, 4, 33, 66] },
        ]
    }

    function test_valueMappings(data) {
        openPage({ ui_88H_GetLEDType: data.before || data.led })
        ui_View.replies = Object.assign({}, ui_View.replies, { ui_88H_GetLEDType: data.led })
        scene.zzzTerlow()
        var p = page()
        compare(p.groupIndex, data.shown.group, "group")
        compare(p.entryIndex, data.shown.entry, "entry")
        compare(item("colorSpeed").currentIndex, data.shown.speed, "speed slider")
        compare(item("colorBrightness").currentIndex, data.shown.brightness, "brightness slider")
        compare(item("colorDirection").currentIndex, data.shown.direction, "direction pad")
        compare(item("colorStrip").currentIndex, data.shown.color, "colour index")
        compare(item("entryList").getCurIndex(), data.shown.entry)
        compare(item("groupList").getCurIndex(), data.shown.group)
        p.apply()
        compare(lastLed(), data.sent)
    }

    // The preview takes the same settings: speed level 8 - index, brightness
    // level index + 3.
    function test_previewFollowsTheControls() {
        openPage({ ui_88H_GetLEDType: [2, 60, 3, 1, 5, 0, 0] })
        var fx = page().effect
        compare(fx.speedLevel, 6)
        compare(fx.brightnessLevel, 7)
        compare(fx.direction, 2)
        compare(fx.colorIndex, 5)
        compare(fx.type, 2)
        compare(fx.running, 2, "the page's visibility started the preview")
        compare(fx.palette, builtInPalette)
        // Hidden, only the static step runs.
        item("pageArea").show(-1)
        tryCompare(page(), "visible", false)
        compare(fx.running, 0)
        item("pageArea").show(2)
        tryCompare(page(), "visible", true)
        compare(fx.running, 2)
    }

    // A release right of the fourth cell lights all four and counts as the
    // fourth: the keyboard gets speed 1 and brightness 60, and the preview
    // runs at the same levels.
    function test_slidersPastTheFourthCell() {
        openPage({ ui_88H_GetLEDType: [2, 0, 4, 0, 0, 0, 0] })
        var speed = findChild(item("colorSpeed"), "sliderArea")
        mousePress(speed, 10, 10)
        mouseRelease(speed, 130, 10)
        var bright = findChild(item("colorBrightness"), "sliderArea")
        mousePress(bright, 10, 10)
        mouseRelease(bright, 110, 10)
        compare(page().speedIndex, 4)
        compare(page().brightnessIndex, 4)
        compare(page().effect.speedLevel, 4)
        compare(page().effect.brightnessLevel, 7)
        page().apply()
        compare(lastLed().slice(0, 3), [2, 60, 1])
    }

    // Choosing from the lists with the mouse: a group clears the entry (type
    // 0x32 or -1 until an entry is chosen), an entry starts its preview.
    function test_choosingWithTheLists() {
        openPage({ ui_88H_GetLEDType: [2, 60, 4, 0, 0, 0, 0] })
        var p = page()
        var groupHeader = findChild(item("groupList"), "dropdownHeader")
        mouseClick(groupHeader)
        tryCompare(item("groupList"), "isSelect", true)
        mouseClick(findChild(item("groupList"), "dropdownEntry0"))
        compare(p.groupIndex, 0)
        compare(p.entryIndex, -1)
        compare(p.currentType, 0x32)
        compare(p.effect.type, 0x32, "the preview goes dark")
        compare(item("colorButtons").enabled, false, "reset and apply are off")
        compare(item("colorBrightness").enabled, false)
        compare(item("colorSpeed").enabled, true)
        compare(item("paintOptions").visible, false, "the options come with a picture")
        compare(item("directionBox").visible, true)
        compare(item("directionBox").enabled, false)
        tryCompare(item("groupList"), "isSelect", false)

        mouseClick(findChild(item("entryList"), "dropdownHeader"))
        tryCompare(item("entryList"), "isSelect", true)
        mouseClick(findChild(item("entryList"), "dropdownEntry2"))
        compare(p.currentType, 0x35)
        compare(p.effect.type, 0x35)
        compare(item("colorButtons").enabled, true)
        compare(item("paintOptions").visible, true)
        compare(item("directionBox").visible, false)

        p.chooseGroup(1)
        compare(p.currentType, -1)
        compare(item("directionBox").visible, true)
        p.chooseEntry(6)
        compare(item("directionBox").enabled, true, "induction brighten has a direction")
        p.chooseEntry(10)
        compare(item("directionBox").enabled, true)
        p.chooseEntry(7)
        compare(item("directionBox").enabled, false)
    }

    // Apply: palette, the five pictures (only the chosen one sent), then the
    // record with the backlighting bytes read fresh; the overlay 1600, then
    // 100 ms.
    function test_applyWithUserDefine3() {
        openPage({ ui_88H_GetLEDType: [0x35, 60, 4, 0, 1, 0x41, 0x0A], ui_B0H_GetColor: storedPalette })
        ui_View.replies = Object.assign({}, ui_View.replies, { ui_88H_GetLEDType: [0x35, 60, 4, 0, 1, 0x22, 0x33] })
        watchProtect()
        page().apply()
        compare(callNames("ui_View.ui_"), ["ui_View.ui_30H_SetColor",
                                          "ui_View.ui_12H_SetUserPicture", "ui_View.ui_12H_SetUserPicture",
                                          "ui_View.ui_12H_SetUserPicture", "ui_View.ui_12H_SetUserPicture",
                                          "ui_View.ui_12H_SetUserPicture",
                                          "ui_View.ui_88H_GetLEDType", "ui_View.ui_08H_SetLEDType"])
        compare(calls("ui_View.ui_30H_SetColor")[0][0], storedPalette)
        var pictures = calls("ui_View.ui_12H_SetUserPicture")
        compare(pictures.map(function(a) { return [a[0], a[1]] }),
                [[0, 255], [1, 255], [2, 0], [3, 255], [4, 255]])
        compare(pictures[2][2].length, 512)
        compare(lastLed(), [0x35, 60, 4, 0, 1, 0x22, 0x33])
        compare(protectRequests, [1600, 100])
        compare(item("protectTimer").interval, 100)
        verify(item("protectTimer").running)
        compare(calls("ui_View.setEnabled"), [[false], [false]])
    }

    // An effect without a picture of its own stores all five and sends none.
    function test_applyEffectStoresPicturesOnly() {
        openPage({ ui_88H_GetLEDType: [4, 60, 4, 0, 1, 0, 0] })
        page().apply()
        compare(calls("ui_View.ui_12H_SetUserPicture").map(function(a) { return a[1] }), [255, 255, 255, 255, 255])
    }

    // A stored type the lists do not offer: no entry shows, reset and apply
    // are off, and ALL SAVE sends the stored type unchanged.
    function test_typeNotOffered_data() {
        return [
            { tag: "0x0C shows EFFECTS without an entry", type: 0x0C, group: 1 },
            { tag: "0x20 leaves the group list at its placeholder", type: 0x20, group: -1 },
        ]
    }

    function test_typeNotOffered(data) {
        openPage({ ui_88H_GetLEDType: [data.type, 30, 2, 0, 3, 0, 0] })
        compare(page().groupIndex, data.group)
        compare(findChild(item("entryList"), "dropdownHeaderText").text, "【 OPTIONS 】")
        compare(item("colorButtons").enabled, false)
        mouseClick(item("allSaveButton"))
        compare(calls("ui_View.ui_08H_SetLEDType")[0], [data.type, 30, 2, 0, 3, 0, 0])
    }

    // Reset shows the factory lighting and sends nothing; the brightness is
    // taken without the test for values past 63, the types the lists do not
    // offer leave the lists as they were.
    function test_reset_data() {
        return [
            { tag: "factory static", factory: [0, 45, 3, 1, 2, 0, 0],
              shown: { group: 1, entry: 0, speed: 2, brightness: 3, direction: 2, color: 2 } },
            { tag: "factory picture 2", factory: ["52", "60", "1", "0", "7", "0", "0"],
              shown: { group: 0, entry: 1, speed: 4, brightness: 4, direction: 1, color: 7 } },
            { tag: "0x0C leaves the lists", factory: [0x0C, 15, 4, 0, 0, 0, 0],
              shown: { group: 1, entry: 5, speed: 1, brightness: 1, direction: 1, color: 0 } },
            { tag: "brightness 100 is not kept", factory: [1, 100, 4, 0, 0, 0, 0],
              shown: { group: 1, entry: 1, speed: 1, brightness: 4, direction: 1, color: 0 } },
        ]
    }

    function test_reset(data) {
        var picture = []
        for (var i = 0; i < 512; ++i)
            picture.push(i % 4 === 0 ? 0x10 : 200)
        openPage({ ui_88H_GetLEDType: [5, 30, 3, 0, 3, 0, 0], ui_B0H_GetColor: storedPalette,
                   ui_92H_GetUserPicture: picture,
                   loadDefaultProfile: { "color/color": factoryPalette, "color/ledType": data.factory } })
        var p = page()
        compare(p.pictures[1][1], 200)
        watchProtect()
        p.reset()
        compare(protectRequests, [800])
        compare(item("protectTimer").interval, 800)
        compare(calls("ui_View.loadDefaultProfile").map(function(a) { return a[0] }), ["color/color", "color/ledType"])
        compare(callNames("ui_View.ui_"), [], "nothing is sent")
        compare(p.palette, factoryPalette)
        for (var k = 0; k < 5; ++k)
            compare(p.pictures[k].filter(function(v) { return v !== 0 }).length, 0, "picture " + (k + 1) + " cleared")
        compare(p.groupIndex, data.shown.group, "group")
        compare(p.entryIndex, data.shown.entry, "entry")
        compare(item("colorSpeed").currentIndex, data.shown.speed, "speed")
        compare(item("colorBrightness").currentIndex, data.shown.brightness, "brightness")
        compare(item("colorDirection").currentIndex, data.shown.direction, "direction")
        compare(p.colorIndex, data.shown.color, "colour index")
    }

    // Reset then apply sends the factory speed and direction unchanged.
    function test_resetThenApply_data() {
        return [1, 2, 3, 4].map(function(s) { return { tag: "speed " + s, speed: s, direction: s % 2 } })
    }

    function test_resetThenApply(data) {
        openPage({ ui_88H_GetLEDType: [5, 30, 3, 0, 3, 0, 0],
                   loadDefaultProfile: { "color/ledType": [3, 60, data.speed, data.direction, 1, 0, 0] } })
        page().reset()
        page().apply()
        compare(lastLed().slice(0, 4), [3, 60, data.speed, data.direction])
    }

    // ---- Painting.

    function choosePicture(entry, extra) {
        openPage(extra || {})
        page().chooseGroup(0)
        page().chooseEntry(entry)
    }

    function key(name) {
        var keys = page().keyModel.keys
        for (var i = 0; i < keys.length; ++i) {
            if (keys[i].name === name)
                return keys[i]
        }
        fail("no key " + name)
    }

    function painted(picture) {
        var slots = []
        for (var m = 0; m < 128; ++m) {
            if (picture[4 * m] !== 0)
                slots.push([m, picture[4 * m], picture[4 * m + 1], picture[4 * m + 2], picture[4 * m + 3]])
        }
        return slots
    }

    function test_clickSelectsOneKey() {
        choosePicture(1)
        var p = page()
        p.chooseSwatch(3)
        var a = key("A")
        mouseClick(item("paintArea"), a.x + a.width / 2, a.y + a.height / 2)
        compare(painted(p.pictures[1]), [[37, 0x10, 0, 0, 255]])
        compare(painted(p.effect.pic_02), [[37, 0x10, 0, 0, 255]], "the preview shows it at once")
        for (var k = 0; k < 5; ++k) {
            if (k !== 1)
                compare(painted(p.pictures[k]), [], "picture " + (k + 1))
        }
        // On the key's edge it is still that key, and only that one.
        mouseClick(item("paintArea"), a.x + a.width, a.y)
        compare(painted(p.pictures[1]).length, 1)
        // Between keys nothing is chosen.
        mouseClick(item("paintArea"), 400, 5)
        compare(painted(p.pictures[1]).length, 1)
        compare(callNames("ui_View.ui_"), [], "nothing is sent until apply")
    }

    // A drag selects every key its rectangle touches or overlaps; while the
    // button is held those keys show their frame, afterwards none does.
    function test_dragSelectsTouchedKeys() {
        choosePicture(0)
        var p = page()
        var area = item("paintArea")
        var esc = key("ESC"), a = key("A"), s = key("S")
        // Hovering shows the key under the pointer; a press clears it.
        mouseMove(area, esc.x + 3, esc.y + 3)
        tryCompare(esc, "isFrameShown", true)
        compare([esc.isFrameShown, a.isFrameShown, s.isFrameShown], [true, false, false])
        mousePress(area, a.x + 2, a.y + 2)
        compare([esc.isFrameShown, a.isFrameShown, s.isFrameShown], [false, false, false])
        mouseMove(area, s.x + 1, s.y + 10)
        compare([esc.isFrameShown, a.isFrameShown, s.isFrameShown], [false, true, true])
        verify(item("paintRectangle").visible)
        mouseRelease(area, s.x + 1, s.y + 10)
        compare([esc.isFrameShown, a.isFrameShown, s.isFrameShown], [false, false, false])
        compare(painted(p.pictures[0]).map(function(e) { return e[0] }), [37, 38])
        mouseMove(area, esc.x + 3, esc.y + 3)
        tryCompare(esc, "isFrameShown", true)
        compare([esc.isFrameShown, a.isFrameShown, s.isFrameShown], [true, false, false])
    }

    function test_paintModes_data() {
        return [
            { tag: "static", option: 0, color: 2, mode: 0x10 },
            { tag: "static with LOOP", option: 0, color: 7, mode: 0x17 },
            { tag: "breathing", option: 1, color: 4, mode: 0x20 },
            { tag: "breathing with LOOP", option: 1, color: 7, mode: 0x27 },
            { tag: "neon", option: 2, color: 1, mode: 0x30 },
            { tag: "neon with LOOP", option: 2, color: 7, mode: 0x30 },
        ]
    }

    function test_paintModes(data) {
        choosePicture(4, { ui_B0H_GetColor: storedPalette })
        var p = page()
        p.chooseSwatch(5)                       // current colour 160, 170, 180
        mouseClick(item("paintOption" + data.option))
        compare(p.paintOption, data.option)
        compare([0, 1, 2].map(function(i) { return item("paintOption" + i).isSelect }),
                [0, 1, 2].map(function(i) { return i === data.option }))
        if (data.color === 7)
            mouseClick(findChild(item("colorStrip"), "loopItem"))
        else
            p.colorIndex = data.color
        var s = key("S")
        mouseClick(item("paintArea"), s.x + 5, s.y + 5)
        compare(painted(p.pictures[4]), [[38, data.mode, 160, 170, 180]])
    }

    // Clicking the chosen option again keeps it chosen.
    function test_optionStaysChosen() {
        choosePicture(0)
        mouseClick(item("paintOption1"))
        mouseClick(item("paintOption1"))
        compare(page().paintOption, 1)
        verify(item("paintOption1").isSelect)
        verify(!item("paintOption0").isSelect)
    }

    // Painting only while PAINTING is the group.
    function test_noPaintingOnEffects() {
        openPage({ ui_88H_GetLEDType: [0, 60, 4, 0, 0, 0, 0] })
        var a = key("A")
        mouseClick(item("paintArea"), a.x + 5, a.y + 5)
        mouseMove(item("paintArea"), a.x + 6, a.y + 6)
        verify(!a.isFrameShown)
        for (var k = 0; k < 5; ++k)
            compare(painted(page().pictures[k]), [])
    }

    // ---- The palette.

    function test_paletteEditing() {
        openPage({ ui_88H_GetLEDType: [0, 60, 4, 0, 2, 0, 0], ui_B0H_GetColor: storedPalette })
        var p = page()
        compare(p.currentColor, [70, 80, 90], "initUI shows palette colour 2")
        compare(item("colorFieldR").text, "70")
        // A swatch click picks the colour; an edit replaces it in the palette.
        mouseClick(findChild(item("colorStrip"), "swatch4"))
        compare(p.colorIndex, 4)
        compare(p.currentColor, [130, 140, 150])
        var bar = findChild(item("colorEditor"), "colorBarArea")
        mousePress(bar, 19, 3)                          // p 0.2: orange
        mouseRelease(bar, 19, 3)
        compare(p.palette.slice(12, 15), [255, 153, 0])
        compare(p.currentColor, [255, 153, 0])
        // With LOOP the palette stays as it is.
        mouseClick(findChild(item("colorStrip"), "loopItem"))
        compare(p.colorIndex, 7)
        mouseClick(findChild(item("colorStrip"), "loopItem"))
        compare(p.colorIndex, 7, "LOOP stays chosen")
        var before = p.palette.slice()
        var g = findChild(item("colorFieldG"), "colorInput")
        mouseClick(g)
        g.selectAll()
        keyClick("9")
        keyClick(Qt.Key_Return)
        compare(p.currentColor, [255, 9, 0])
        compare(item("colorSwatch").color, Qt.rgba(1, 9 / 255, 0, 1))
        compare(p.palette, before)
    }

    // A field still being edited is taken by apply.
    function test_applyTakesPendingEdit() {
        openPage({ ui_88H_GetLEDType: [0, 60, 4, 0, 0, 0, 0] })
        var b = findChild(item("colorFieldB"), "colorInput")
        mouseClick(b)
        b.selectAll()
        keyClick("7")
        keyClick("7")
        page().apply()
        compare(calls("ui_View.ui_30H_SetColor")[0][0].slice(0, 3), [255, 0, 77])
    }

    // ---- What the scene around the page does with it.

    // ALL SAVE: the colour page's steps, then the backlighting page's, so the
    // record reaching the keyboard last holds both halves, then the key
    // page's matrix and combinations; no 100 ms overlay cuts ALL SAVE's
    // 2000 ms short.
    function test_allSave() {
        openPage({ ui_88H_GetLEDType: [0x34, 45, 2, 0, 3, 0x41, 0x0D] })
        page().chooseGroup(1)
        page().chooseEntry(9)
        builtPage("pageBackLighting")
        builtPage("pageKeyDefine")
        ui_View.journal.clear()
        watchProtect()
        mouseClick(item("allSaveButton"))
        compare(callNames("ui_View.ui_"), ["ui_View.ui_30H_SetColor",
                                          "ui_View.ui_12H_SetUserPicture", "ui_View.ui_12H_SetUserPicture",
                                          "ui_View.ui_12H_SetUserPicture", "ui_View.ui_12H_SetUserPicture",
                                          "ui_View.ui_12H_SetUserPicture",
                                          "ui_View.ui_88H_GetLEDType", "ui_View.ui_08H_SetLEDType",
                                          "ui_View.ui_88H_GetLEDType", "ui_View.ui_08H_SetLEDType",
                                          "ui_View.ui_0C0DH_SetKeyMatrix", "ui_View.ui_AAAAH_SetComboKeyMatrix"])
        var sent = calls("ui_View.ui_08H_SetLEDType")
        compare(sent[0], [9, 45, 2, 0, 3, 0x41, 0x0D])
        compare(sent[1], [9, 45, 2, 0, 3, 0x41, 0x0D], "the backlight adds its bytes to the colour page's")
        compare(protectRequests, [])
        compare(item("protectTimer").interval, 2000)
    }

    function test_allReset() {
        openPage({ ui_88H_GetLEDType: [5, 30, 3, 0, 3, 0, 0],
                   loadDefaultProfile: { "color/color": factoryPalette, "color/ledType": [7, 60, 1, 1, 7, 0x25, 0x4B] } })
        builtPage("pageBackLighting")
        builtPage("pageKeyDefine")
        ui_View.journal.clear()
        watchProtect()
        mouseClick(item("allResetButton"))
        compare(protectRequests, [], "only the bar's own overlay")
        compare(item("protectTimer").interval, 800)
        compare(page().currentType, 7)
        compare(page().palette, factoryPalette)
        compare(builtPage("pageBackLighting").effectIndex, 5)
        compare(callNames("ui_View.ui_"), [])
    }

    // A lighting change made on the keyboard, or a profile change: both
    // pages read the profile again and the preview restarts.
    function test_rereads_data() {
        return [ { tag: "zzzTerlow", how: "zzzTerlow" }, { tag: "profile change", how: "profile" } ]
    }

    function test_rereads(data) {
        openPage({ ui_88H_GetLEDType: [5, 30, 3, 0, 3, 0, 0] })
        page().chooseEntry(8)
        ui_View.replies = Object.assign({}, ui_View.replies,
                                        { ui_88H_GetLEDType: [2, 15, 1, 1, 6, 0x42, 0x0C],
                                          ui_B0H_GetColor: storedPalette })
        if (data.how === "zzzTerlow")
            scene.zzzTerlow()
        else
            item("main_T7").profileChanged(2)
        compare(page().currentType, 2)
        compare(page().effect.type, 2)
        compare(page().effect.speedLevel, 4)
        compare(page().palette, storedPalette)
        compare(builtPage("pageBackLighting").effectIndex, 2)
        compare(builtPage("pageBackLighting").colorIndex, 1)
        compare(builtPage("pageBackLighting").colors, storedPalette)
        if (data.how === "profile")
            compare(callNames("ui_View.ui_21H").length, 1)
    }

    function test_translateStrings() {
        openPage({})
        var strings = []
        for (var i = 0; i < 115; ++i)
            strings.push("s" + i)
        settings()._StringList = strings
        scene.translateStrings("x")
        page().chooseGroup(1)
        page().chooseEntry(11)
        compare(findChild(item("entryList"), "dropdownHeaderText").text, "s24")
        page().chooseGroup(0)
        page().chooseEntry(0)
        compare(findChild(item("entryList"), "dropdownHeaderText").text, "s8")
        compare(findChild(item("groupList"), "dropdownHeaderText").text, "s6")
    }
}
