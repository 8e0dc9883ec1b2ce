import QtQuick
import "ModelAccess.js" as ModelAccess

// A header like a drop-down list that drops a file list from behind itself.
// Before opening it asks its owner to refill the entries.
Item {
    id: button

    property var mdItems: ListModel {}
    // True once the list has finished opening, false once it has closed.
    property alias isSelect: slide.isSelect
    // The list is drawn: open, or one of its slides running.
    readonly property alias listShown: slide.shown
    property alias fileList: list

    signal listElementClicked(int index)
    signal requestToUpdateList
    signal listOpened
    signal listClosed

    readonly property int slideDuration: 0.5 * animation_speed

    function setCurIndex(i) { list.lvItems.currentIndex = i }
    function getCurIndex() { return list.lvItems.currentIndex }
    function showList() { slide.show() }
    function closeList() { slide.close() }

    width: header.width
    height: header.height
    opacity: enabled ? 1.0 : 0.2

    ModelRevision {
        id: revision
        model: button.mdItems
    }

    Item {
        id: dropClip
        objectName: "fileListDrop"
        y: header.height - 1
        width: base.width
        height: base.height
        clip: true
        visible: slide.shown

        SkinImage {
            id: base
            image: sourceFilelist_BASE
            width: implicitWidth > 0 ? implicitWidth : list.width + 4
            height: implicitHeight > 0 ? implicitHeight : list.height + 6
            y: -height

            FileList {
                id: list
                objectName: "dropFileList"
                x: Math.round((base.width - width) / 2)
                y: 3
                mdItems: button.mdItems
                onListElementClicked: function(index) {
                    button.closeList()
                    button.listElementClicked(list.lvItems.currentIndex)
                }
            }
        }
    }

    // Drawn after the drop, so the list slides out from behind it.
    DropHeader {
        id: header
        objectName: "fileListButtonHeader"
        textObjectName: "fileListButtonHeaderText"
        rightToLeftMargin: 25
        active: button.isSelect
        text: revision.revision, ModelAccess.currentText(button.mdItems, list.lvItems.currentIndex,
                                                         globalSetting_stringList)
        onClicked: {
            if (button.isSelect) {
                button.closeList()
            } else {
                button.requestToUpdateList()
                button.showList()
            }
        }
    }

    DropSlide {
        id: slide
        target: base
        distance: base.height
        duration: button.slideDuration
        onOpened: button.listOpened()
        onClosed: button.listClosed()
    }
}
