import QtQuick
import QtTest

// The settings page as a user works it: live changes without saving, the
// language and its right-to-left layout, the colour and brightness of the
// texts, the background picture, apply and reset.
MainSceneCase {
    name: "PageGlobalsetting"

    // The factory configuration as the configuration file gives it back:
    // every entry a text. Language 1 of the sorted names is English.
    function factory() {
        return ["1", "1", "0", "0", "1", "false", "", "0",
                "0", "255", "255", "255", "200", "150", "255", "180", "0", "200", "200", "100",
                "200", "170", "255", "255", "180", "180", "160", "190", "160",
                "0", "7", "https://www.orvex.example/zr770"]
    }

    readonly property var languages: ({ "CHINESE (Simp)": "025044", "ENGLISH": "031000", "PERSIAN": "089000" })

    function pack(font, prefix) {
        var list = [font]
        for (var i = 1; i < 115; ++i)
            list.push(prefix + i)
        return list
    }

    function page() { return item("globalSettingPage") }
    // Looked up inside the page: the function pages have controls of the
    // same names.
    function inPage(name) {
        var found = findChild(page(), name)
        verify(found, "no " + name + " in the settings page")
        return found
    }

    // The small keyboard's answers with `config` stored and three languages.
    function repliesWith(config, extra) {
        var replies = Object.assign({}, smallReplies)
        replies.loadApConfig = config
        replies.chkLanguages = languages
        replies.getGlobalStrings = { "025044": pack("Noto Sans CJK SC", "ZH"), "031000": pack("Arial", "EN"),
                                     "089000": pack("Nazli", "FA") }
        replies.getIsSkinShow = true
        return Object.assign(replies, extra || {})
    }

    // Starts the scene with `config` stored and opens the settings panel.
    function openWith(config, extra) {
        ui_View.replies = repliesWith(config, extra)
        scene.initUI()
        // Start-up without animations (the page's own setting would not
        // survive startScene, which replaces the replies).
        page()._AnimationSpeed = 10
        var main = item("main_T7")
        var done = false
        var mark = function() { done = true }
        main.poweredOn.connect(mark)
        scene.run()
        tryVerify(function() { return done }, 10000, "the start-up sequence ends")
        main.poweredOn.disconnect(mark)
        mouseClick(item("settingButton"))
        tryCompare(item("openSlide"), "running", false, 1000)
        ui_View.journal.clear()
    }

    // Opens a drop-down of the page and clicks entry i.
    function choose(listName, i) {
        var list = item(listName)
        mouseClick(findChild(list, "dropdownHeader"))
        tryCompare(list, "isSelect", true, 1000)
        mouseClick(findChild(list, "dropdownEntry" + i))
        tryCompare(list, "isSelect", false, 1000)
    }

    // The controls are built the first time the panel shows: the stored
    // values apply at start all the same, and the controls show them.
    function test_controlsAreBuiltWhenThePanelFirstShows() {
        var config = factory()
        config[1] = "2"     // skin 2
        config[2] = "1"     // sound off
        config[4] = "2"     // PERSIAN
        config[29] = "3"    // swatch 3: 200, 200, 100
        config[30] = "5"
        ui_View.replies = repliesWith(config)
        scene.initUI()
        compare(findChild(page(), "skinList"), null, "no controls before the panel shows")
        compare(page().skin_No, 2)
        compare(calls("ui_View.setEnableAudio"), [[false]])
        compare(scene.isEnglish, false)
        compare(scene.globalSetting_fontFamily, "Nazli")
        compare(scene.globalSetting_color, Qt.rgba(200 / 255, 200 / 255, 100 / 255, page().brightnessAlpha(5)))

        page()._AnimationSpeed = 10
        var main = item("main_T7")
        var done = false
        main.poweredOn.connect(function() { done = true })
        scene.run()
        tryVerify(function() { return done }, 10000, "the start-up sequence ends")
        compare(findChild(page(), "skinList"), null, "nor while the scene starts")
        mouseClick(item("settingButton"))
        compare([inPage("skinList").getCurIndex(), inPage("soundList").getCurIndex(),
                 inPage("animationList").getCurIndex(), inPage("languageList").getCurIndex(),
                 inPage("brightnessSlider").getCurIndex()], [1, 1, 0, 2, 5])
        var editor = inPage("colorEditor")
        compare([editor.red, editor.green, editor.blue], [200, 200, 100])
        compare(findChild(inPage("languageList"), "dropdownHeaderText").text, "PERSIAN")

        // Built once: the values still reach them afterwards.
        page().setLanguage(1)
        compare(inPage("languageList").getCurIndex(), 1)
    }

    function savedLists() { return calls("ui_View.saveApConfig").map(function(args) { return args[0] }) }

    function test_brightnessGivesTheTextAlpha_data() {
        return [
            { tag: "index 0", index: 0, x: 0, alpha: 45 },
            { tag: "index 1", index: 1, x: 18, alpha: 75 },
            { tag: "index 4", index: 4, x: 75, alpha: 165 },
            { tag: "index 7", index: 7, x: 139, alpha: 255 },
        ]
    }

    function test_brightnessGivesTheTextAlpha(data) {
        openWith(factory())
        var slider = inPage("brightnessSlider")
        // The slider's strip starts 5 px into its base.
        mouseClick(slider, 5 + data.x, 10)
        compare(slider.currentIndex, data.index)
        fuzzyCompare(scene.globalSetting_color.a, data.alpha / 255, 0.002)
        fuzzyCompare(scene.globalSetting_color.r, 0, 0.002, "the colour itself stays")
        fuzzyCompare(scene.globalSetting_color.g, 1, 0.002)
        compare(savedLists(), [], "nothing is stored before apply")
    }

    function test_persianTurnsTheLayoutRightToLeft() {
        openWith(factory())
        compare(scene.isEnglish, true)
        compare(inPage("textTitle").x, 6)
        compare(inPage("backgroundSwitchText").x, 10)
        choose("languageList", 2)
        compare(calls("ui_View.getGlobalStrings"), [["089000"]])
        compare(scene.isEnglish, false)
        compare(scene.globalSetting_fontFamily, "Nazli", "the font of the pack's entry 0")
        compare(scene.globalSetting_stringList[29], "FA29")
        compare(inPage("languageLabel").text, "FA29", "every bound label follows at once")
        compare(item("fnLabel0").text, "FA74", "the menus were asked to translate")
        compare(inPage("textTitle").x, 240)
        compare(inPage("backgroundSwitchText").x, 70)
        compare(findChild(inPage("soundList"), "dropdownHeaderText").horizontalAlignment, Text.AlignRight)
        compare(findChild(inPage("skinList"), "dropdownHeaderText").text, "FA39", "list entries re-labelled")
        compare(findChild(inPage("soundList"), "dropdownHeaderText").text, "FA31")
        choose("languageList", 1)
        compare(scene.isEnglish, true)
        compare(scene.globalSetting_fontFamily, "Arial")
        compare(inPage("textTitle").x, 6)
    }

    function test_soundOnAndOff() {
        openWith(factory())
        choose("soundList", 1)
        compare(callNames("ui_View."), ["ui_View.setEnableAudio", "ui_View.clearAllMedia"])
        compare(calls("ui_View.setEnableAudio"), [[false]])
        ui_View.journal.clear()
        choose("soundList", 0)
        compare(callNames("ui_View."), ["ui_View.setEnableAudio", "ui_View.playMedia_Index"])
        compare(calls("ui_View.setEnableAudio"), [[true]])
        compare(sounds(), [0x00], "the background music starts")
    }

    function test_liveChangesOfSkinAnimationsAndSize() {
        openWith(factory())
        choose("skinList", 1)
        compare(scene.skin_No, 2)
        verify(String(item("fnIcon0").source).indexOf("/skin2/") > 0, "the menus reloaded their icons")
        verify(String(inPage("applyButton").source).indexOf("/skin2/") > 0)
        choose("animationList", 1)
        compare(scene.animation_speed, 10)
        mouseClick(inPage("sizeLarger"))
        compare(scene.globalSetting_size, 12)
        var normal = inPage("sizeNormal"), larger = inPage("sizeLarger")
        verify(larger.x >= normal.x + normal.width + 6, "the two sizes do not overlap in the larger text")
        compare(inPage("sizeLarger").isSelect, true)
        compare(inPage("sizeNormal").isSelect, false)
        mouseClick(inPage("sizeLarger"))
        compare(inPage("sizeLarger").isSelect, true, "clicking the chosen size keeps it")
        mouseClick(inPage("sizeNormal"))
        compare(scene.globalSetting_size, 11)
        compare(savedLists(), [])
    }

    function test_openListIsRaisedUntilItCloses() {
        openWith(factory())
        var skin = inPage("skinList"), sound = inPage("soundList")
        mouseClick(findChild(skin, "dropdownHeader"))
        verify(skin.z > sound.z, "over the rows below it")
        tryCompare(skin, "isSelect", true, 1000)
        // The open list covers the sound row: a click there chooses SKIN 2.
        mouseClick(findChild(skin, "dropdownEntry1"))
        compare(scene.skin_No, 2)
        compare(sound.isSelect, false)
        tryCompare(skin, "isSelect", false, 1000)
        compare(skin.z, sound.z)
    }

    function test_hiddenSkinRowMovesTheRowsUp() {
        openWith(factory())
        var shown = ["soundList", "animationList", "languageList", "backgroundSwitch", "soundLabel"].map(
                    function(n) { return item(n).y })
        scene = createTemporaryObject(sceneComponent, this)
        openWith(factory(), { getIsSkinShow: false })
        compare(inPage("skinList").visible, false)
        compare(inPage("skinLabel").visible, false)
        var hidden = ["soundList", "animationList", "languageList", "backgroundSwitch", "soundLabel"].map(
                    function(n) { return item(n).y })
        compare(hidden, shown.map(function(y) { return y - 11 }))
    }

    function test_labelsStand20PxLeftOfTheControls() {
        openWith(factory())
        for (const [label, control] of [["soundLabel", "soundList"], ["languageLabel", "languageList"],
                                        ["backgroundLabel", "backgroundSwitch"]]) {
            var l = item(label), c = item(control)
            compare(c.x, 139, control)
            compare(l.x + l.width, c.x - 20, label)
            compare(l.horizontalAlignment, Text.AlignRight)
        }
        var size = inPage("sizeLabel")
        compare(size.mapToItem(page(), size.width, 0).x, 119)
    }

    function test_applyWritesThe32EntriesAndCloses() {
        openWith(factory())
        choose("skinList", 1)
        choose("soundList", 1)
        choose("languageList", 2)
        mouseClick(inPage("sizeLarger"))
        mouseClick(inPage("swatch2"))
        mouseClick(inPage("brightnessSlider"), 5 + 60, 10)
        mouseClick(inPage("applyButton"))
        var saved = savedLists()
        compare(saved.length, 1)
        var list = saved[0]
        compare(list.length, 32)
        compare(list, [1, 2, 1, 0, 2, false, "", 1,
                       0, 255, 255, 255, 200, 150, 255, 180, 0, 200, 200, 100,
                       200, 170, 255, 255, 180, 180, 160, 190, 160,
                       2, 3, "https://www.orvex.example/zr770"])
        for (var i = 0; i < 32; ++i) {
            var type = i === 5 ? "boolean" : (i === 6 || i === 31) ? "string" : "number"
            compare(typeof list[i], type, "entry " + i)
        }
        compare(item("upItem").isGlobalSettingSelect, false, "the panel closes")
        tryCompare(item("globalSettingPanel"), "visible", false, 1000)
    }

    function test_colourEdits() {
        openWith(factory())
        mouseClick(inPage("swatch1"))
        compare(page().swatchIndex, 1)
        var editor = inPage("colorEditor")
        compare([editor.red, editor.green, editor.blue], [255, 200, 150], "a swatch loads its colour")
        fuzzyCompare(scene.globalSetting_color.g, 200 / 255, 0.002)

        // Near the left end the bar is almost black.
        var bar = findChild(editor, "colorBarArea")
        mousePress(bar, 1, bar.height / 2)
        mouseRelease(bar, 1, bar.height / 2)
        var picked = [editor.red, editor.green, editor.blue]
        verify(picked[0] < 60 && picked[1] === 0 && picked[2] === 0, "picked " + picked)
        compare(page().swatches[1], picked, "a bar press changes the chosen swatch")
        compare(page().swatches[0], [0, 255, 255])
        verify(Qt.colorEqual(scene.globalSetting_color, Qt.rgba(picked[0] / 255, 0, 0, 1)), "at the brightness chosen")
        mouseClick(inPage("swatch0"))
        fuzzyCompare(scene.globalSetting_color.g, 1, 0.002)
        mouseClick(inPage("applyButton"))
        compare(savedLists()[0].slice(8, 14), [0, 255, 255].concat(picked))
        compare(savedLists()[0][29], 0)
    }

    function test_pendingFieldEditIsCommittedByApply() {
        openWith(factory())
        var field = findChild(findChild(inPage("colorEditor"), "colorFieldG"), "colorInput")
        verify(field, "the G field")
        mouseClick(field)
        keyClick(Qt.Key_End)
        for (var i = 0; i < 3; ++i)
            keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        mouseClick(inPage("applyButton"))
        compare(savedLists()[0].slice(8, 11), [0, 12, 255])
    }

    function test_backgroundSwitch_data() {
        return [
            { tag: "picture chosen", path: "/home/someone/wall.png", on: true, source: "file:/home/someone/wall.png" },
            { tag: "choice cancelled", path: "", on: false, source: "" },
        ]
    }

    function test_backgroundSwitch(data) {
        openWith(factory(), { getCustomFilePath: data.path })
        mouseClick(inPage("backgroundSwitch"))
        compare(callNames("ui_View."), ["ui_View.getCustomFilePath"])
        compare(scene.isCustomBackground, data.on)
        compare(inPage("backgroundSwitchText").text, "【 " + scene.globalSetting_stringList[data.on ? 31 : 32] + " 】")
        compare(page().customBackground, data.source)
        compare(String(scene.sourceCustomBackground) !== "", data.on)
        mouseClick(inPage("applyButton"))
        compare(savedLists()[0].slice(5, 7), [data.on, data.source])
    }

    function test_backgroundSwitchedOffAsksNothing() {
        var config = factory()
        config[5] = "true"
        config[6] = "file:/home/someone/wall.png"
        openWith(config)
        compare(scene.isCustomBackground, true)
        mouseClick(inPage("backgroundSwitch"))
        compare(callNames("ui_View."), [])
        compare(scene.isCustomBackground, false)
        compare(String(scene.sourceCustomBackground), "")
    }

    function test_resetReloadsTheFactoryConfigurationAndStaysOpen() {
        var mine = factory()
        mine[1] = "2"          // skin 2
        mine[4] = "2"          // Persian
        mine[7] = "1"          // larger text
        openWith(mine, { factoryApConfig: factory() })
        compare(scene.skin_No, 2)
        compare(scene.isEnglish, false)
        mouseClick(inPage("resetButton"))
        var names = callNames("ui_View.")
        compare(names.slice(0, 5), ["ui_View.playMedia_Index", "ui_View.setEnableAudio", "ui_View.clearAllMedia",
                                    "ui_View.resetApconfig", "ui_View.loadApConfig"],
                "the click, sound off, then the factory file is read")
        compare(names[names.length - 1], "ui_View.playMedia_Index")
        compare(sounds(), [0x04, 0x00], "the music starts again as the restored configuration says")
        compare(calls("ui_View.setEnableAudio"), [[false], [true]])
        compare(scene.skin_No, 1)
        compare(scene.isEnglish, true)
        compare(scene.globalSetting_fontFamily, "Arial")
        compare(scene.globalSetting_size, 11)
        compare(findChild(inPage("skinList"), "dropdownHeaderText").text, "EN39")
        compare(item("upItem").isGlobalSettingSelect, true, "the panel stays open")
        verify(item("globalSettingPanel").visible)
        compare(savedLists(), [])
    }

    function test_emptyOrShortConfigurationKeepsTheInitialValues_data() {
        return [ { tag: "empty", config: [] }, { tag: "short", config: ["1"] },
                 { tag: "odd types", config: [1, null, "two", {}, "1.5"] } ]
    }

    function test_emptyOrShortConfigurationKeepsTheInitialValues(data) {
        openWith(data.config)
        compare(scene.skin_No, 1)
        compare(scene.isEnglish, true)
        compare(scene.globalSetting_size, 11)
        verify(Qt.colorEqual(scene.globalSetting_color, "#FF00FFFF"))
        compare(findChild(inPage("skinList"), "dropdownHeaderText").text, "SKIN 1")
        compare(findChild(inPage("soundList"), "dropdownHeaderText").text, "ON")
        mouseClick(inPage("applyButton"))
        var list = savedLists()[0]
        compare(list.length, 32, "apply still writes a whole list")
        compare(list.slice(0, 8), [1, 1, 0, 0, -1, false, "", 0])
        compare(inPage("languageList").mdItems.count, 3, "the languages can be chosen all the same")
    }
}
