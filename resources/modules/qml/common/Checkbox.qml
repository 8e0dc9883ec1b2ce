import QtQuick

// A check box with its text to the right; a click toggles it.
CheckMark {
    id: checkbox

    signal clicked(bool select)

    onActivated: {
        isSelect = !isSelect
        clicked(isSelect)
    }
}
