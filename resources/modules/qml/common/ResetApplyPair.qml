import QtQuick

// A page's reset and apply buttons in their common frame.
SkinImage {
    id: pair

    signal resetClicked
    signal applyClicked

    image: sourceFram_2btn
    width: 56
    height: 27

    Button_2state {
        objectName: "resetButton"
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        source0: sourceReset_0
        source1: sourceReset_1
        onClicked: pair.resetClicked()
    }

    Button_2state {
        objectName: "applyButton"
        x: pair.width - width - 4
        anchors.verticalCenter: parent.verticalCenter
        source0: sourceApply_0
        source1: sourceApply_1
        onClicked: pair.applyClicked()
    }
}
