import QtQuick
import Marma.Ui
import Marma.Shell

InfoButtonUIBase {
    objectName: "InfoButton"
    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    navigationButton: button

    IconButton {
        id: button
        anchors.fill: parent
        icon: "icons/info"
        tone: ButtonBase.Blue
    }
}
