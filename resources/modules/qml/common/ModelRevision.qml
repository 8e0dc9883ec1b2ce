import QtQuick

// Counts the changes of a list model, so a binding that reads the model
// through a function follows its changes (a JS array model never changes).
Connections {
    property int revision: 0

    ignoreUnknownSignals: true
    function onDataChanged() { revision += 1 }
    function onCountChanged() { revision += 1 }
    function onModelReset() { revision += 1 }
}
