import QtQuick

// Counts the changes of a list model, so a binding that reads the model
// through a function follows its changes (a JS array model never changes).
Item {
    id: watch

    property var model: null
    property int revision: 0

    Connections {
        target: watch.model
        ignoreUnknownSignals: true
        function onDataChanged() { watch.revision += 1 }
        function onCountChanged() { watch.revision += 1 }
        function onModelReset() { watch.revision += 1 }
    }
}
