import QtQuick
import Marma.Shell

PopupManagerBase {
    objectName: "PopupManager"
    anchors.fill: parent

    PopupUIController {}
    PopupUIController {}
    PopupUIController {}
    PopupUIController {}
}
