import QtQuick
import QtTest

// Skin images are decoded the first time they are shown: none while the
// scene loads, only what is on screen after the start-up sequence, a page's
// when it opens; a shown image keeps its picture and follows a skin change.
// The colour page is left out: its key caps size the keys the preview draws
// its labels on, so they are read as the page is built.
MainSceneCase {
    name: "SkinImages"

    // Every lazily decoded image under `root`, outside the colour page.
    function skinImages(root) {
        var found = []
        var walk = function(node) {
            if (node.objectName === "pageColor")
                return
            if (node.wasShown !== undefined && node.image !== undefined)
                found.push(node)
            for (var i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(root)
        return found
    }

    function describe(image) {
        return (image.objectName || "image") + " " + String(image.image)
    }

    // The images under `root` whose picture is decoded.
    function decoded(root) {
        return skinImages(root).filter(function(image) { return image.status !== Image.Null })
    }

    // Shown images hold their picture, hidden ones nothing.
    function verifyDecodedExactlyWhenShown(root, what) {
        var images = skinImages(root)
        verify(images.length > 0, "no images in " + what)
        for (var i = 0; i < images.length; ++i) {
            var image = images[i]
            if (image.visible && String(image.image) !== "")
                compare(image.status, Image.Ready, describe(image) + " is shown")
            else
                compare(image.status, Image.Null, describe(image) + " is hidden")
        }
    }

    function test_nothingDecodedBeforeTheStartUpSequence() {
        ui_View.replies = smallReplies
        scene.initUI()
        builtPage("pageKeyDefine")
        builtPage("pageMacro")
        builtPage("pageBackLighting")
        settings().controlsWanted = true
        verify(findChild(settings(), "skinList"), "the settings page's controls are built")
        verify(skinImages(scene).length >= 100, skinImages(scene).length + " images")
        compare(decoded(scene).map(describe), [])
    }

    function test_afterStartUpOnlyWhatIsOnScreen() {
        startScene(10)
        verifyDecodedExactlyWhenShown(scene, "the scene")
        verify(item("backgroundImage").status === Image.Ready)
        verify(String(item("backgroundImage").source).endsWith("/background_main.png"))
        compare(decoded(item("globalSettingPanel")).map(describe), [], "the settings panel")
        var pages = ["pageKeyDefine", "pageMacro", "pageBackLighting"]
        for (var i = 0; i < pages.length; ++i)
            compare(decoded(builtPage(pages[i])).map(describe), [], pages[i])
    }

    function test_shownPagesAndPanelDecodeAndKeepTheirImages_data() {
        return [
            { tag: "key definition", entry: 0, page: "pageKeyDefine" },
            { tag: "macro", entry: 1, page: "pageMacro" },
            { tag: "backlighting", entry: 3, page: "pageBackLighting" },
        ]
    }

    function test_shownPagesAndPanelDecodeAndKeepTheirImages(data) {
        startScene(10)
        mouseClick(item("fnEntry" + data.entry))
        tryCompare(item("pageArea"), "contentX", 0)
        var page = item(data.page)
        verify(page.visible)
        verifyDecodedExactlyWhenShown(page, data.page)
        var shown = decoded(page)
        verify(shown.length > 0)
        var sources = shown.map(function(image) { return String(image.source) })

        mouseClick(item("fnEntry" + data.entry))
        tryCompare(page, "visible", false)
        compare(decoded(page).map(function(image) { return String(image.source) }), sources,
                "a page closed again keeps its pictures")

        mouseClick(item("settingButton"))
        tryCompare(item("openSlide"), "running", false, 1000)
        verifyDecodedExactlyWhenShown(item("globalSettingPanel"), "the settings panel")
    }

    function test_skinChangeReachesShownAndLaterImages() {
        startScene(10)
        settings().skin_No = 2
        scene.setSkin()
        var shown = decoded(scene)
        verify(shown.length > 0)
        for (var i = 0; i < shown.length; ++i)
            verify(String(shown[i].source).indexOf("/skin2/") > 0, describe(shown[i]))
        compare(decoded(builtPage("pageMacro")).map(describe), [], "a page not shown is not decoded in the new skin")

        mouseClick(item("fnEntry1"))
        tryCompare(item("pageArea"), "contentX", 0)
        var page = decoded(item("pageMacro"))
        verify(page.length > 0)
        for (var j = 0; j < page.length; ++j) {
            compare(page[j].status, Image.Ready)
            verify(String(page[j].source).indexOf("/skin2/") > 0, describe(page[j]))
        }
    }
}
