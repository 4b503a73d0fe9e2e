import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Shell

// The layers of the home scene. Containers fill the screen and keep clear of the header and footer themselves.
UIManagerBase {
    property alias mainScreens: mainScreensParent.data
    property alias subScreens: subScreensParent.data
    property alias panels: panelsParent.data
    property alias header: bars.headerContent
    property alias tabs: bars.tabs

    objectName: "UIManager"
    anchors.fill: parent
    overlay: bars
    panelBackgroundButtonParent: dimmer
    backgroundButton: background
    exitPanelButton: exit

    Node { id: mainScreensParent; objectName: "MainScreens"; anchors.fill: parent }
    Node { id: subScreensParent; objectName: "SubScreens"; anchors.fill: parent }
    UIOverlay { id: bars }

    Node {
        id: panelsParent
        objectName: "Panels"
        anchors.fill: parent

        FadeGroup {
            id: dimmer
            objectName: "PanelBackgroundButtonParent"
            active: false
            anchors.fill: parent

            ButtonBase {
                id: background
                objectName: "BackgroundButton"
                anchors.fill: parent

                Rectangle { anchors.fill: parent; color: Theme.scrim }
                ButtonClickSound { sound: "ExitClick" }
            }

            IconButton {
                id: exit
                objectName: "ExitPanelButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 56
                width: 150
                height: 150
                icon: "icons/close"
                tone: ButtonBase.Red

                ButtonClickSound { sound: "ExitClick" }
            }
        }
    }
}
