import QtQuick

Text {
    font.pixelSize: globalSetting_size
    text: ui_View.title
    width: globalSetting_sise
}
