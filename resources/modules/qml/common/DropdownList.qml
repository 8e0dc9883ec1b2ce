import QtQuick
import "ModelAccess.js" as ModelAccess

// A drop-down list: the header shows the current entry, a click drops the
// entries below it.
Item {
    id: dropdown

    property var mdItems: ListModel {}
    property bool isbosiColorPage: false
    // True once the list has finished opening, false once it has closed.
    property alias isSelect: slide.isSelect
    // The list is drawn: open, or one of its slides running.
    readonly property alias listShown: slide.shown
    property int defaultIndex: -1
    // The rows are built when the list first opens: a list nobody opens
    // costs no items, and no font is loaded for the scripts of its entries
    // (the language list names each language in its own).
    property bool rowsBuilt: false

    signal listElementClicked(int index)
    signal listOpened
    signal listClosed

    readonly property int count: revision.revision, ModelAccess.count(mdItems)
    readonly property int rowHeight: header.height
    // Rows overlap by one pixel, so their borders are shared.
    readonly property int listHeight: count > 0 ? rowHeight * count - (count - 1) + 1 : 0
    readonly property int slideDuration: animation_speed * (0.1 + 0.05 * count)

    function setCurIndex(i) { defaultIndex = i }
    function getCurIndex() { return defaultIndex }
    function showList() {
        rowsBuilt = true
        slide.show()
    }
    function closeList() { slide.close() }

    function entryClicked(index) {
        setCurIndex(index)
        closeList()
        listElementClicked(index)
    }

    width: header.width
    height: header.height
    opacity: enabled ? 1.0 : 0.2

    ModelRevision {
        id: revision
        model: dropdown.mdItems
    }

    DropHeader {
        id: header
        objectName: "dropdownHeader"
        textObjectName: "dropdownHeaderText"
        width: (!isEnglish && dropdown.isbosiColorPage) ? 170 : 151
        rightToLeftMargin: 30
        active: dropdown.isSelect
        text: revision.revision, ModelAccess.currentText(dropdown.mdItems, dropdown.defaultIndex,
                                                         globalSetting_stringList)
        onClicked: {
            if (dropdown.isSelect)
                dropdown.closeList()
            else
                dropdown.showList()
        }
    }

    Item {
        id: listClip
        objectName: "dropdownList"
        y: header.height - 1
        width: header.width
        height: dropdown.listHeight
        clip: true
        visible: slide.shown

        Item {
            id: listContent
            width: parent.width
            height: dropdown.listHeight
            y: -dropdown.listHeight

            Repeater {
                model: dropdown.rowsBuilt ? dropdown.mdItems : 0
                delegate: SkinImage {
                    id: row
                    required property int index
                    required property var model
                    objectName: "dropdownEntry" + index
                    image: sourceSlider_BASE
                    width: header.width
                    height: header.height
                    y: index * (height - 1)

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: isEnglish ? 10 : 25
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: isEnglish ? Text.AlignLeft : Text.AlignRight
                        elide: Text.ElideRight
                        text: (row.model.textX !== undefined && row.model.textX !== null) ? String(row.model.textX) : ""
                        font.family: globalSetting_fontFamily
                        font.pixelSize: globalSetting_size
                        font.bold: true
                        color: (rowArea.containsMouse || row.index === dropdown.defaultIndex)
                               ? globalSetting_color : globalSetting_color_enable
                    }

                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: dropdown.entryClicked(row.index)
                    }
                }
            }
        }
    }

    DropSlide {
        id: slide
        target: listContent
        distance: dropdown.listHeight
        duration: dropdown.slideDuration
        onOpened: dropdown.listOpened()
        onClosed: dropdown.listClosed()
    }
}
