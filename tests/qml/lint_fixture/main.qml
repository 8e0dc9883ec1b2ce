import QtQuick
import "T7"

// A scene in miniature for the lint step's own test: Child reads one root
// property and ui_View correctly and misspells one root property.
Item {
    id: root
    property int globalSetting_size: 11

    Main_T7 {}
}
