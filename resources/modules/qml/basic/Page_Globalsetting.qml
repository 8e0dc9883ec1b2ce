import QtQuick
import "DefaultStrings.js" as DefaultStrings

// The application settings: skin, sound, animations, language, a background
// picture of the user's, and the size, colour and brightness of all texts.
// This page owns the values the root's global look binds to. It loads them
// from the stored configuration at start, applies every change at once, and
// stores them only when apply is clicked.
Item {
    id: page

    // ---- The values the root's global properties bind to.
    property int _Size: 11
    property color _Color: "#FF00FFFF"
    property color _ColorEnable: "#FFAAAAAA"
    property color _ColorDisable: "#80FFFFFF"
    property int _AnimationSpeed: 800
    property var _StringList: DefaultStrings.list
    property string _FontFamily: "Arial"
    property int skin_No: 1
    property bool isCustomBackground: false

    // ---- The state behind the controls, as the configuration stores it.
    property int soundIndex: 0
    property int animationIndex: 0
    property int sizeIndex: 0
    // The custom background as the configuration stores it: "file:" + path,
    // or "".
    property string customBackground: ""
    // The seven text colour swatches, the chosen one, the current colour
    // and the brightness index.
    property var swatches: [[0, 255, 255], [255, 200, 150], [255, 180, 0], [200, 200, 100],
                            [200, 170, 255], [255, 180, 180], [160, 190, 160]]
    property int swatchIndex: 0
    property var currentColor: [255, 255, 255]
    property int brightnessIndex: 7
    // Display name and code of every installed language, sorted by name.
    property var languages: []
    property int languageIndex: -1
    property string webAddress: ""
    property bool isSkinShow: true
    // Set the first time the page shows; the controls exist from then on.
    property bool controlsWanted: false

    // The rows below the skin row sit 11 px higher while it is hidden.
    readonly property int rowsShift: isSkinShow ? 0 : -11
    readonly property int controlX: 139
    readonly property int rowPitch: 25

    // The controls, or null while they have not been built.
    function controlsItem() {
        return controls.status === Loader.Ready ? controls.item : null
    }

    // The controls just built show the values.
    function syncControls() {
        var c = controlsItem()
        if (!c)
            return
        c.skinList.setCurIndex(skin_No - 1)
        c.soundList.setCurIndex(soundIndex)
        c.animationList.setCurIndex(animationIndex)
        c.languageList.setCurIndex(languageIndex < languages.length ? languageIndex : -1)
        c.brightness.setCurIndex(brightnessIndex)
        c.colorEditor.setColor(currentColor[0], currentColor[1], currentColor[2])
    }

    // A configuration entry as a whole number in [low, high], or undefined
    // when it is missing, not a number or out of range.
    function entry(config, i, low, high) {
        if (i >= config.length)
            return undefined
        var v = Number(config[i])
        if (config[i] === null || config[i] === "" || !isFinite(v) || Math.floor(v) !== v || v < low || v > high)
            return undefined
        return v
    }

    function brightnessAlpha(index) {
        return (45 + index * 210 / 7) / 255
    }

    function updateTextColor() {
        var c = currentColor
        _Color = Qt.rgba(c[0] / 255, c[1] / 255, c[2] / 255, brightnessAlpha(brightnessIndex))
    }

    function initLanguage() {
        var map = ui_View.chkLanguages()
        var list = []
        if (map && typeof map === "object") {
            var names = Object.keys(map).sort()
            for (var i = 0; i < names.length; ++i)
                list.push({ name: names[i], code: String(map[names[i]]) })
        }
        languages = list
        languageEntries.clear()
        for (var k = 0; k < list.length; ++k)
            languageEntries.append({ textX: list[k].name, code: list[k].code })
        var c = controlsItem()
        if (c)
            c.languageList.setCurIndex(languageIndex < list.length ? languageIndex : -1)
    }

    function setLanguage(index) {
        if (index < 0 || index >= languages.length)
            return
        languageIndex = index
        var c = controlsItem()
        if (c)
            c.languageList.setCurIndex(index)
        var code = languages[index].code
        mainIten.isEnglish = code !== "089000"
        var strings = ui_View.getGlobalStrings(code)
        if (strings && strings.length > 0) {
            _StringList = strings
            mainIten.translateStrings(code)
            _FontFamily = String(strings[0])
        }
    }

    // Re-labels the entries of the lists that hold texts of the string list.
    function translateStrings() {
        var strings = mainIten.globalSetting_stringList
        skinEntries.setProperty(0, "textX", strings[39])
        skinEntries.setProperty(1, "textX", strings[40])
        onOffEntries.setProperty(0, "textX", strings[31])
        onOffEntries.setProperty(1, "textX", strings[32])
    }

    function setSkin(index) {
        skin_No = index + 1
        var c = controlsItem()
        if (c)
            c.skinList.setCurIndex(index)
        mainIten.setSkin()
    }

    function setSound(index) {
        soundIndex = index
        var c = controlsItem()
        if (c)
            c.soundList.setCurIndex(index)
        ui_View.setEnableAudio(index === 0)
    }

    function setAnimations(index) {
        animationIndex = index
        var c = controlsItem()
        if (c)
            c.animationList.setCurIndex(index)
        _AnimationSpeed = index === 0 ? 800 : 10
    }

    // Sound switched by the user: the background music starts or stops at
    // once.
    function switchSound(index) {
        setSound(index)
        if (index === 0)
            ui_View.playMedia_Index(0x00)
        else
            ui_View.clearAllMedia()
    }

    function setSize(index) {
        sizeIndex = index
        _Size = index === 0 ? 11 : 12
    }

    function setBackground(source) {
        customBackground = source
        isCustomBackground = source !== ""
        mainIten.sourceCustomBackground = source
    }

    function chooseSwatch(index) {
        swatchIndex = index
        var c = swatches[index]
        currentColor = [c[0], c[1], c[2]]
        var built = controlsItem()
        if (built)
            built.colorEditor.setColor(c[0], c[1], c[2])
        updateTextColor()
    }

    function setBrightness(index) {
        brightnessIndex = index
        var c = controlsItem()
        if (c)
            c.brightness.setCurIndex(index)
        updateTextColor()
    }

    // Applies the stored configuration. An empty or damaged list leaves each
    // value it cannot read as it is.
    function initUI() {
        var config = ui_View.loadApConfig()
        if (config && typeof config.length === "number" && config.length > 0)
            applyConfig(config)
        else
            initLanguage()     // a language can be chosen all the same
        isSkinShow = ui_View.getIsSkinShow() === true
    }

    function applyConfig(config) {
        var skin = entry(config, 1, 1, 2)
        if (skin !== undefined)
            setSkin(skin - 1)

        var sound = entry(config, 2, 0, 1)
        if (sound !== undefined)
            setSound(sound)

        var animations = entry(config, 3, 0, 1)
        if (animations !== undefined)
            setAnimations(animations)

        var language = entry(config, 4, 0, 1000)
        initLanguage()
        if (language !== undefined)
            setLanguage(language)

        if (config.length > 6) {
            var shown = config[5] === true || String(config[5]) === "true"
            var picture = config[6] === undefined || config[6] === null ? "" : String(config[6])
            customBackground = picture
            mainIten.sourceCustomBackground = picture
            isCustomBackground = shown && picture !== ""
        }

        var size = entry(config, 7, 0, 1)
        if (size !== undefined)
            setSize(size)

        var colours = swatches.slice()
        for (var k = 0; k < 7; ++k) {
            var r = entry(config, 8 + 3 * k, 0, 255)
            var g = entry(config, 9 + 3 * k, 0, 255)
            var b = entry(config, 10 + 3 * k, 0, 255)
            if (r !== undefined && g !== undefined && b !== undefined)
                colours[k] = [r, g, b]
        }
        swatches = colours
        var chosen = entry(config, 29, 0, 6)
        var brightnessEntry = entry(config, 30, 0, 7)
        if (brightnessEntry !== undefined)
            brightnessIndex = brightnessEntry
        var c = controlsItem()
        if (c)
            c.brightness.setCurIndex(brightnessIndex)
        chooseSwatch(chosen !== undefined ? chosen : swatchIndex)

        if (config.length > 31 && config[31] !== undefined && config[31] !== null)
            webAddress = String(config[31])
    }

    // The configuration list of the current state, in the stored order.
    function configList() {
        var list = [1, skin_No, soundIndex, animationIndex, languageIndex,
                    isCustomBackground, customBackground, sizeIndex]
        for (var k = 0; k < 7; ++k) {
            for (var c = 0; c < 3; ++c)
                list[8 + 3 * k + c] = swatches[k][c]
        }
        list[29] = swatchIndex
        list[30] = brightnessIndex
        list[31] = webAddress
        return list
    }

    function apply() {
        var c = controlsItem()
        if (c)
            c.colorEditor.commitEdits()
        ui_View.saveApConfig(configList())
        upItem.isGlobalSettingSelect = false
    }

    function resetApconfig() {
        var c = controlsItem()
        if (c)
            c.colorEditor.commitEdits()
        ui_View.setEnableAudio(false)
        ui_View.clearAllMedia()
        ui_View.resetApconfig()
        initUI()
        ui_View.playMedia_Index(0x00)
    }

    width: 340
    height: 420

    onVisibleChanged: {
        if (visible)
            controlsWanted = true
    }
    Component.onCompleted: {
        if (visible)
            controlsWanted = true
    }

    ListModel {
        id: skinEntries
        ListElement { textX: "SKIN 1" }
        ListElement { textX: "SKIN 2" }
    }

    ListModel {
        id: onOffEntries
        ListElement { textX: "ON" }
        ListElement { textX: "OFF" }
    }

    ListModel {
        id: languageEntries
    }

    // The lists' entries: the page translates and fills them.
    readonly property alias skinEntryModel: skinEntries
    readonly property alias onOffEntryModel: onOffEntries
    readonly property alias languageEntryModel: languageEntries

    // The controls are built when the panel first shows: until then the
    // values above are all the page is, and the scene's look binds to them.
    Loader {
        id: controls
        objectName: "settingsControls"
        active: page.controlsWanted
        Component.onCompleted: setSource("GlobalSettingControls.qml", { page: page })
        onLoaded: page.syncControls()
    }
}
