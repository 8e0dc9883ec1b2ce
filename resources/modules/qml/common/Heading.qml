import QtQuick

// A label of a page in the global font, size and colour: highlighted while
// `active`.
Text {
    property bool active: false

    font.family: globalSetting_fontFamily
    font.pixelSize: globalSetting_size
    font.bold: true
    color: active ? globalSetting_color : globalSetting_color_enable
    opacity: enabled ? 1.0 : 0.2
}
