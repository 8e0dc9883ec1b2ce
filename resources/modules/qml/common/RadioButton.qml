import QtQuick

// An option button: it reports its index and leaves the choice to its owner,
// which knows the other options of the group.
CheckMark {
    id: radio

    property int index: 0

    signal clicked(int index)

    onActivated: clicked(index)
}
