import QtQuick
import QtTest

// The key definition page inside the whole scene: filled at start, re-read
// on a profile change with its selection kept, and reached by the bottom
// bar's ALL RESET and ALL SAVE.
MainSceneCase {
    name: "KeyDefinePageInScene"

    function page() { return builtPage("pageKeyDefine") }

    function test_filledAtStartAndReadAgainOnProfileChange() {
        ui_View.replies = Object.assign({}, smallReplies,
                                        { "getKeydefine:37": [22, 0], ui_82H_GetKeyboardMode: 1 })
        scene.initUI()
        var keys = page().keyModel.getKey
        compare(keys.length, 128)
        compare([keys[0].keyName, keys[37].keyName, keys[38].keyName], ["ESC", "A", "S"])
        compare(keys[37].keyCode, 22)
        verify(page().isGamingMode)

        page().keyModel.selectKey(keys[38])
        ui_View.replies = Object.assign({}, smallReplies, { "getKeydefine:38": [0xE9, 0x30] })
        item("main_T7").profileChanged(2)
        compare(page().keyModel.getKey[38], keys[38], "the same key objects")
        compare(page().keyModel.curKeyMatrix, 38)
        compare(keys[38].keyCode, 0x30E9)
        compare(keys[37].keyCode, 0)
        compare(page().kindIndex, 1)
    }

    function test_allResetAndAllSave() {
        startScene(10)
        var keys = page().keyModel.getKey
        ui_View.journal.clear()
        keys[37].keyCode = 5
        mouseClick(item("allResetButton"))
        compare(calls("ui_View.getComboKey"), [[true]])
        compare(keys[37].keyCode, 4)
        compare(calls("ui_View.ui_0C0DH_SetKeyMatrix"), [], "ALL RESET sends nothing")

        keys[38].keyCode = 0x30E2
        mouseClick(item("allSaveButton"))
        var names = callNames("ui_View.ui_")
        compare(names.slice(names.length - 2),
                ["ui_View.ui_0C0DH_SetKeyMatrix", "ui_View.ui_AAAAH_SetComboKeyMatrix"])
        var src = calls("ui_View.ui_0C0DH_SetKeyMatrix")[0][0]
        compare(src.length, 256)
        compare([src[0], src[74], src[76], src[77]], [41, 4, 0xE2, 0x30])
        compare(calls("ui_View.ui_AAAAH_SetComboKeyMatrix")[0][3], true)
    }
}
