import QtQuick
import ZR770.Preview
import "qrc:/modules/qml/T7"

// The colour page's picture area on its page background, with the key
// model and the effect controller, as the benchmark host shows it.
Item {
    id: root

    readonly property string skinFolder: "file:modules/img/skin1/"
    property string globalSetting_fontFamily: "Arial"
    property alias controller: controller
    property alias model: model

    width: 759
    height: 442

    Image { source: root.skinFolder + "list_center/fnColorBackground.png" }

    Effect_Controler_T7 { id: controller }

    Model_Color_T7 {
        id: model
        objectName: "model"
        x: 10
        y: 180
        controller: controller
    }
}
