import QtQuick
import Marma.Shell
import Marma.Ui

UIMainScreen {
    objectName: "Shop"
    anchors.fill: parent

    Backdrop { quiet: true }
    Title { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.headerHeight + 40; text: "المتجر" }
}
