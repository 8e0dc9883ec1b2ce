import QtQuick

Item {
    id: main_T7

    Child {}
}
