import QtQuick
import "../basic"

// The main area of this keyboard model: the page area with the four function
// pages, the function menu, the profile menu, and the one key code
// translator every page and control uses.
Item {
    id: main_T7

    property bool isMainBackground: _fkPage.curID === -1
    // The USB code of the last key pressed anywhere.
    property int lastPressKeyCode: 0
    // The layout as the last initUI() read it.
    property var hwDef: []
    // Set when construction has ended: the colour page's preview follows
    // its visibility only from then on.
    property bool constructed: false
    // Set by initUI(): a page built from then on fills itself at once.
    property bool initialised: false
    readonly property int currentProfile: pfItem.currentIndex

    signal msg_KB(bool isDown, int usbCode)
    // The side menus and the page area are in place: start-up has ended.
    signal poweredOn

    function asList(value) {
        return (value && typeof value === "object" && typeof value.length === "number") ? value : []
    }

    // Function page `index` (0 key definition, 1 macro, 2 colour,
    // 3 backlighting), built now if it was not yet; null for any other
    // index.
    function page(index) {
        var loader = pageLoader(index)
        if (loader === null)
            return null
        loader.active = true
        return loader.item
    }

    // The page if it has been built, else null: what changes while a page
    // is not built is read by it when it is.
    function builtPage(index) {
        var loader = pageLoader(index)
        return loader !== null && loader.status === Loader.Ready ? loader.item : null
    }

    // A page just built takes the language, then, once initUI() has run,
    // the state of the keyboard and the profile; the colour page's preview
    // and the backlighting page's colours follow its visibility.
    function pageBuilt(index) {
        var built = builtPage(index)
        if (index === 1) {
            if (initialised)
                built.initUI()
            else
                built.translateStrings()
            return
        }
        built.translateStrings()
        if (!initialised)
            return
        if (index === 3) {
            built.initUI()
            if (built.visible)
                built.syncColor()
        } else {
            built.initUI(true, hwDef)
            if (index === 2 && constructed)
                built.playEffect(built.visible)
        }
    }

    // The colour page's preview runs while the page shows, once
    // construction has ended; the backlighting page re-reads its colours
    // each time it shows.
    function pageShownOrHidden(index) {
        var built = builtPage(index)
        var shown = pageLoader(index).visible
        if (index === 2 && constructed)
            built.playEffect(shown)
        else if (index === 3 && shown)
            built.syncColor()
    }

    function pageLoader(index) {
        switch (index) {
        case 0: return keyDefineLoader
        case 1: return macroLoader
        case 2: return colorLoader
        case 3: return backLightingLoader
        }
        return null
    }

    function initUI() {
        hwDef = asList(ui_View.loadHWDef())
        var usbStr = asList(ui_View.loadUsbStr())
        var usbCode = asList(ui_View.loadUsbCode())
        var maxProfile = ui_View.getMaxProfile()

        _KeyCodeString.initUI(hwDef, usbStr, usbCode)

        pfItem.initProfile(maxProfile)
        var current = Math.floor(Number(ui_View.ui_A1H_GetCurrentProfile()))
        pfItem.currentIndex = isFinite(current) ? current : 0
        initialised = true

        var keyDefine = builtPage(0)
        if (keyDefine)
            keyDefine.initUI(true, hwDef)
        var macro = builtPage(1)
        if (macro)
            macro.initUI()
        ui_View.syncLed()
        var color = builtPage(2)
        if (color)
            color.initUI(true, hwDef)
        var backLighting = builtPage(3)
        if (backLighting)
            backLighting.initUI()
    }

    // The keyboard reported a lighting change made with its own keys; the
    // new state is already in the current profile, for the lighting pages
    // to re-read.
    function zzzTerlow() {
        rereadLighting()
    }

    // The lighting pages built so far read the current profile again and
    // the preview restarts.
    function rereadLighting() {
        var color = builtPage(2)
        if (color)
            color.initUI(false)
        var backLighting = builtPage(3)
        if (backLighting)
            backLighting.initUI()
        if (color)
            color.playEffect(color.visible)
    }

    function profileChanged(index) {
        ui_View.ui_21H_SetCurrentProfile(index)
        var keyDefine = builtPage(0)
        if (keyDefine)
            keyDefine.initUI()
        ui_View.syncLed()
        rereadLighting()
    }

    // ALL RESET: the pages show their factory state; nothing is sent.
    function totalReset() {
        page(0).resetAll()
        page(2).resetSteps()
        page(3).pageReset()
    }

    // ALL SAVE, in the bottom bar's order: the colour page sends first; the
    // backlighting page then reads the record again and adds its own two
    // bytes, so both halves reach the keyboard; the key matrix goes last.
    function totalLedApply() {
        page(2).applySteps(false)
    }

    function totalBlgApply() {
        page(3).pageApply()
    }

    function totalKeyApply() {
        page(0).sendKeyMatrix()
    }

    function playOnPowerOn() {
        pfItem.x = 1000
        fnItem.x = -150
        pfItem.visible = true
        fnItem.visible = true
        powerOn.restart()
    }

    function setSkin() {
        fnItem.setSkin()
    }

    function translateStrings(code) {
        for (var i = 0; i < 4; ++i) {
            var built = builtPage(i)
            if (built)
                built.translateStrings()
        }
        fnItem.translateStrings()
        pfItem.translateStrings()
    }

    width: 1000
    height: 600

    Component.onCompleted: constructed = true

    KeyCodeString {
        id: _KeyCodeString
        objectName: "keyCodeString"
    }

    Connections {
        target: mainIten
        function onMsg_KB(isDown, usbCode) {
            if (isDown)
                main_T7.lastPressKeyCode = usbCode
            main_T7.msg_KB(isDown, usbCode)
            var macro = main_T7.builtPage(1)
            if (macro)
                macro.detectKeyboard(isDown, usbCode)
            var color = main_T7.builtPage(2)
            if (color)
                color.detectKeyboard(isDown, usbCode)
        }
    }

    PageArea {
        id: _fkPage
        objectName: "pageArea"
        x: 171
        y: 96
        width: 759
        height: 442
        visible: false
        enabled: !upItem.isGlobalSettingSelect
        opacity: 0.2 + 0.8 * enabled
        onPoweredOn: main_T7.poweredOn()
        onCurIDChanged: main_T7.page(curID)

        // The four function pages, each built when it is first needed: when
        // it opens, or when ALL SAVE or ALL RESET reaches it. A page nobody
        // opens costs neither its build nor its reads, and a page built
        // late fills itself from the state current then. Each is named by
        // its file, so neither it nor what only it uses is even read before
        // then. A page shows while its loader does. Macro and backlighting
        // sit 46 px lower.
        Loader {
            id: keyDefineLoader
            active: false
            width: 759
            height: 442
            visible: _fkPage.curID === 0
            Component.onCompleted: setSource("Page_KeyDefine.qml", { objectName: "pageKeyDefine" })
            onLoaded: main_T7.pageBuilt(0)
        }

        Loader {
            id: macroLoader
            active: false
            y: 46
            visible: _fkPage.curID === 1
            Component.onCompleted: setSource("Page_Macro.qml", { objectName: "pageMacro" })
            onLoaded: main_T7.pageBuilt(1)
        }

        Loader {
            id: colorLoader
            active: false
            width: 759
            height: 442
            visible: _fkPage.curID === 2
            Component.onCompleted: setSource("Page_Color.qml", { objectName: "pageColor" })
            onLoaded: main_T7.pageBuilt(2)
        }

        Connections {
            target: colorLoader.item
            function onVisibleChanged() { main_T7.pageShownOrHidden(2) }
            function onProtectRequested(interval) { mainIten.setProtectUI(interval) }
        }

        Loader {
            id: backLightingLoader
            active: false
            y: 46
            width: 759
            height: 396
            visible: _fkPage.curID === 3
            Component.onCompleted: setSource("Page_BackLighting.qml", { objectName: "pageBackLighting" })
            onLoaded: main_T7.pageBuilt(3)
        }

        Connections {
            target: backLightingLoader.item
            function onVisibleChanged() { main_T7.pageShownOrHidden(3) }
        }
    }

    Menu_Func {
        id: fnItem
        objectName: "fnItem"
        x: 8
        y: 180
        visible: false
        enabled: !upItem.isGlobalSettingSelect
        onIndexChanged_btn: function(currentIndex) { _fkPage.show(currentIndex) }
    }

    Menu_Prof {
        id: pfItem
        objectName: "pfItem"
        x: 1000 - width - 8
        y: 95
        visible: false
        enabled: !upItem.isGlobalSettingSelect
        onIndexChanged_btn: function(currentIndex) { main_T7.profileChanged(currentIndex) }
    }

    ParallelAnimation {
        id: powerOn
        objectName: "powerOn"
        NumberAnimation {
            objectName: "profileMenuSlide"
            target: pfItem
            property: "x"
            to: 1000 - pfItem.width - 8
            duration: animation_speed
            easing.type: Easing.OutElastic
        }
        NumberAnimation {
            objectName: "functionMenuSlide"
            target: fnItem
            property: "x"
            to: 8
            duration: animation_speed
            easing.type: Easing.OutElastic
        }
        onFinished: _fkPage.powerOn(fnItem.currentIndex)
    }
}
