import QtQuick
import Marma.Shell

ScreenshotBase {
    objectName: "Screenshot"
    anchors.fill: parent
    opacity: 0

    Rectangle { anchors.fill: parent; color: "white" }
}
