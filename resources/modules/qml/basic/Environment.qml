import QtQuick
import "../common"

// The background layer: the user's own picture, the main background while no
// page is open, or the page background; the window frame is drawn over it.
Item {
    id: environment
    width: 1000
    height: 600

    SkinImage {
        id: background
        objectName: "backgroundImage"
        anchors.fill: parent
        fillMode: isCustomBackground ? Image.PreserveAspectCrop : Image.Stretch
        image: isCustomBackground ? sourceCustomBackground
                                   : (isMainBackground ? sourceBackground_main : sourceBackground)
        asynchronous: false
        cache: !isCustomBackground
        // A picture of the user's may be far larger than the window; it is
        // decoded at the size that covers the window, never larger.
        sourceSize.width: environment.width
        sourceSize.height: environment.height
    }

    SkinImage {
        anchors.fill: parent
        image: sourceFrameBackground
    }
}
