import QtQuick
import QtTest

// The root's other duties: the key stream, ignored mouse events, skins,
// translations, the bars and the function menu, the web link, window
// dragging and minimising.
MainSceneCase {
    name: "MainScene"

    Component { id: spyComponent; SignalSpy {} }
    Component { id: imageComponent; Image { asynchronous: false } }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, this, { target: target, signalName: signalName })
    }

    function test_keyStream() {
        var root = spy(scene, "msg_KB")
        var main = spy(item("main_T7"), "msg_KB")
        scene.detectKeyboard(true, 30)
        scene.detectKeyboard(false, 30)
        compare(root.count, 2)
        compare(root.signalArguments[0][0], true)
        compare(root.signalArguments[0][1], 30)
        compare(root.signalArguments[1][0], false)
        compare(main.count, 2, "the main area passes every event on")
        compare(item("main_T7").lastPressKeyCode, 30)
        scene.detectKeyboard(false, 31)
        compare(item("main_T7").lastPressKeyCode, 30, "only presses are remembered")
        compare(root.count, 3, "releases are passed on too")
    }

    function test_keyStreamDropsOddCodes() {
        var root = spy(scene, "msg_KB")
        scene.detectKeyboard(true, "x")
        scene.detectKeyboard(true, undefined)
        compare(root.count, 0)
        scene.detectKeyboard("yes", "7")
        compare(root.count, 1)
        compare(root.signalArguments[0][1], 7)
    }

    function test_mouseEventsChangeNothing() {
        startScene(10)
        var before = [item("pageArea").curID, item("fnItem").currentIndex, item("pfItem").currentIndex]
        scene.detectMouse(true, 0xF0, 4294967196, 5)
        scene.detectMouse(false, 0xF1, 10, 10)
        compare(callNames(), [], "no native call")
        compare([item("pageArea").curID, item("fnItem").currentIndex, item("pfItem").currentIndex], before)
    }

    function test_everyImagePropertyLoadsInBothSkins() {
        var names = Object.keys(scene).filter(function(k) {
            return k.indexOf("source") === 0 && k !== "sourceCustomBackground" && typeof scene[k] !== "function"
        })
        verify(names.length >= 70, names.length + " image properties")
        for (var skin = 1; skin <= 2; ++skin) {
            settings().skin_No = skin
            for (var i = 0; i < names.length; ++i) {
                var url = String(scene[names[i]])
                verify(url.indexOf("file:modules/img/skin" + skin + "/") === 0, names[i] + " " + url)
                var image = createTemporaryObject(imageComponent, this, { source: url })
                compare(image.status, Image.Ready, names[i] + " " + url)
            }
            var cap = createTemporaryObject(imageComponent, this, { source: scene.keyCapSource(1, false) })
            compare(cap.status, Image.Ready)
            var frame = createTemporaryObject(imageComponent, this, { source: scene.keyCapSource(9, true) })
            compare(frame.status, Image.Ready)
            compare(String(frame.source), "file:modules/img/skin" + skin + "/model_kb/k9-1.png")
        }
    }

    function test_skinChange() {
        startScene(10)
        mouseClick(item("fnEntry0"))
        var icon = item("fnIcon0")
        verify(String(icon.source).indexOf("/skin1/list_fn/fnKeydefine_1.png") > 0)
        settings().skin_No = 2
        verify(String(item("backgroundImage").source).indexOf("/skin2/") > 0, "bound images follow at once")
        scene.setSkin()
        for (var i = 0; i < 4; ++i)
            verify(String(item("fnIcon" + i).source).indexOf("/skin2/list_fn/") > 0, "icon " + i)
        verify(String(item("fnIcon3").source).endsWith("fnColor_0.png"), "entries 2 and 3 share the colour icon")
    }

    function test_translation() {
        var strings = settings()._StringList.slice()
        strings[74] = "TASTEN"
        strings[75] = "MAKRO"
        strings[76] = "FARBE"
        strings[86] = "LICHT"
        strings[113] = "ALLES ZURÜCK"
        settings()._StringList = strings
        compare(item("fnLabel3").text, "BACKLIGHTING", "list texts change only when translated")
        scene.translateStrings("007000")
        compare([item("fnLabel0").text, item("fnLabel1").text, item("fnLabel2").text, item("fnLabel3").text],
                ["TASTEN", "MAKRO", "FARBE", "LICHT"])
        compare(scene.globalSetting_stringList[113], "ALLES ZURÜCK", "bound texts follow by themselves")
    }

    function test_shortOrOddLanguageListsAreCompleted() {
        settings()._StringList = ["Nazli", "گزینه‌ها", null, 42]
        var list = scene.globalSetting_stringList
        compare(list.length, 118)
        compare(list[0], "Nazli")
        compare(list[1], "گزینه‌ها")
        compare(list[2], "LOOP", "a missing entry keeps its default text")
        compare(list[3], "42")
        compare(list[114], "ALL SAVE")
        settings()._StringList = "not a list"
        compare(scene.globalSetting_stringList[113], "ALL RESET")
    }

    function test_defaultStrings() {
        var list = scene.globalSetting_stringList
        compare(list.length, 118)
        compare(list[0], "Arial")
        compare(list[1], "OPTIONS")
        compare(list[49], "COMBO KEY")
        compare(list[86], "SENSOR")
        compare(list[112], "RENAME")
        compare(scene.globalSetting_fontFamily, "Arial")
    }

    function test_rightToLeftFunctionLabels() {
        startScene(10)
        var icon = item("fnIcon1"), label = item("fnLabel1")
        compare(label.x, icon.x + icon.width + 15)
        scene.isEnglish = false
        compare(label.x + label.implicitWidth, icon.x + icon.width + 100, "right-aligned 100 px past the icon")
    }

    function test_webLink() {
        startScene(10)
        compare(item("decorationLink").cursorShape, Qt.PointingHandCursor, "it shows as a link")
        mouseClick(item("decorationLink"))
        compare(sounds(), [0x03])
        compare(calls("ui_View.openUrl"), [[scene.globalSetting_url]])
        var deco = item("decorationLeft")
        compare(deco.x + deco.width / 2, 78)
        compare(deco.y + deco.height / 2, 93)
    }

    function test_draggingTheWindow() {
        startScene(10)
        var drag = item("dragArea")
        mousePress(drag, 500, 330)
        mouseMove(drag, 503, 328)
        mouseRelease(drag, 503, 328)
        compare(callNames("ui_Ctl."), ["ui_Ctl.onXChanged", "ui_Ctl.onYChanged"],
                "first horizontally, then vertically")
        compare(calls("ui_Ctl.onXChanged"), [[3]])
        compare(calls("ui_Ctl.onYChanged"), [[-2]])
        mouseMove(drag, 520, 340)
        compare(ui_View.journal.count("ui_Ctl.onXChanged"), 1, "only while the button is held")
    }

    function test_minimise() {
        startScene(10)
        mouseClick(item("minimizeButton"))
        compare(callNames("ui_Ctl."), ["ui_Ctl.onMinimize"])
        compare(sounds(), [0x04])
    }

    function test_allResetAndAllSave() {
        startScene(10)
        var dn = item("dnItem")
        var order = []
        var log = function(what) { return function() { order.push(what) } }
        dn.btnTotalResetClicked.connect(log("reset"))
        dn.btnTotalLedApplyClicked.connect(log("led"))
        dn.btnTotalBlgApplyClicked.connect(log("backlight"))
        dn.btnTotalKeyApplyClicked.connect(log("keys"))
        mouseClick(item("allResetButton"))
        compare(order, ["reset"])
        compare(item("protectTimer").interval, 800)
        compare(calls("ui_View.setEnabled"), [[false]], "busy first")
        mouseClick(item("allSaveButton"))
        compare(order, ["reset", "led", "backlight", "keys"], "colour page, backlighting page, then keys")
        compare(item("protectTimer").interval, 2000)
        compare(dn.y, 600 - dn.height)
    }

    function test_zzzTerlowReachesTheMainArea() {
        startScene(10)
        scene.zzzTerlow()
        compare(ui_View.sceneWarnings, [], "no page function is missing")
    }

    function test_profileSwitchTellsTheKeyboardFirst() {
        startScene(10)
        builtPage("pageKeyDefine")
        ui_View.journal.clear()
        mouseClick(item("pfEntry0"))
        var names = callNames("ui_View.")
        compare(names[0], "ui_View.ui_21H_SetCurrentProfile")
        // The key definition page reads the new profile before the lighting
        // is synced.
        var keys = names.indexOf("ui_View.getKeydefine")
        verify(keys > 0 && keys < names.indexOf("ui_View.syncLed"), names.join(","))
    }

    // ---- Function pages are built when first needed.

    readonly property var pageNames: ["pageKeyDefine", "pageMacro", "pageColor", "pageBackLighting"]

    function builtPages() {
        return pageNames.filter(function(name) { return findChild(scene, name) !== null })
    }

    function test_pagesAreBuiltWhenFirstOpened() {
        ui_View.replies = smallReplies
        scene.initUI()
        compare(builtPages(), [], "start-up builds no page")
        var pageReads = ["ui_View.getKeydefine", "ui_View.ui_B0H_GetColor", "ui_View.ui_88H_GetLEDType",
                         "ui_View.ui_82H_GetKeyboardMode"]
        var names = callNames("ui_View.")
        compare(names.filter(function(n) { return pageReads.indexOf(n) >= 0 }), [], names.join(","))
        compare(names.indexOf("ui_View.syncLed") > 0, true, "the lighting is still synced at start")
        settings()._AnimationSpeed = 10
        var done = false
        item("main_T7").poweredOn.connect(function() { done = true })
        scene.run()
        tryVerify(function() { return done }, 10000, "the start-up sequence ends")
        compare(builtPages(), [], "nor does the start-up sequence")

        // What changes before a page is built is what it shows once built.
        ui_View.replies = Object.assign({}, smallReplies, { ui_88H_GetLEDType: [7, 60, 1, 0, 2, 0, 0] })
        item("main_T7").profileChanged(2)
        var strings = []
        for (var i = 0; i < 115; ++i)
            strings.push("s" + i)
        settings()._StringList = strings
        scene.translateStrings("x")
        compare(builtPages(), [])
        item("pageArea").show(2)
        compare(builtPages(), ["pageColor"])
        var color = item("pageColor")
        verify(color.visible)
        compare(color.currentType, 7)
        compare(color.effect.type, 7)
        compare(color.effect.running, 7, "the preview of the profile's effect runs")
        compare(findChild(item("entryList"), "dropdownHeaderText").text, "s20",
                "the page built late speaks the language chosen")

        // Built once: closing and opening again keeps the same page.
        item("pageArea").show(-1)
        tryCompare(color, "visible", false)
        compare(color.effect.running, 0, "hidden, only the static step runs")
        item("pageArea").show(2)
        tryCompare(color, "visible", true)
        compare(item("pageColor"), color)
        compare(color.effect.running, 7)

        // The page built late still asks the scene to hold input while it
        // writes.
        color.protectRequested(400)
        compare(item("busyIndicator").isBusy, true)
        compare(item("protectTimer").interval, 400)
    }

    // ALL SAVE reaches the pages nobody opened: they are built, read the
    // keyboard's state, and send it in the bar's order; the macro page is
    // not needed and stays unbuilt.
    function test_allSaveBuildsThePagesItSends() {
        startScene(10)
        compare(builtPages(), [])
        mouseClick(item("allSaveButton"))
        compare(builtPages(), ["pageKeyDefine", "pageColor", "pageBackLighting"])
        var sends = callNames("ui_View.ui_").filter(function(n) { return !/Get/.test(n) })
        compare(sends, ["ui_View.ui_30H_SetColor",
                        "ui_View.ui_12H_SetUserPicture", "ui_View.ui_12H_SetUserPicture",
                        "ui_View.ui_12H_SetUserPicture", "ui_View.ui_12H_SetUserPicture",
                        "ui_View.ui_12H_SetUserPicture",
                        "ui_View.ui_08H_SetLEDType", "ui_View.ui_08H_SetLEDType",
                        "ui_View.ui_0C0DH_SetKeyMatrix", "ui_View.ui_AAAAH_SetComboKeyMatrix"])
        var led = calls("ui_View.ui_08H_SetLEDType")
        compare(led[0][0], smallReplies.ui_88H_GetLEDType[0], "the stored effect")
        compare(led[1], led[0], "the backlighting page's half joins the colour page's")
    }
}
