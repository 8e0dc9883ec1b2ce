.pragma library

// Qt's pointer values that the first screen needs. Reading any name through
// Qt (Qt.LeftButton, Qt.PointingHandCursor) makes the QML engine build its
// type data for the whole Qt namespace, well over a thousand names, the
// first time: 6 M instructions in the middle of building the scene, before
// the window can show. The values are part of Qt's ABI. Code that runs later
// (handlers, pages built when opened) names them through Qt as usual.
var LEFT_AND_RIGHT_BUTTONS = 3 // Qt.LeftButton | Qt.RightButton
var POINTING_HAND_CURSOR = 13 // Qt.PointingHandCursor
