import QtQuick
import Marma.Ui
import Marma.Shell

// A small home scene with every kind of container, two of them closed at the start.
UIManager {
    component Modal: UIPanel {
        id: modal

        anchors.fill: parent

        DialogFrame {
            anchors.centerIn: parent
            title: "لوحة"

            Button { objectName: modal.objectName + "Action"; anchors.centerIn: parent; text: "تمام" }
        }
    }

    header: InfoButtonUI { x: 40; y: 30; targetScreenKey: "Help" }
    tabs: [
        UINavigationBarButton { targetScreenKey: "Shop"; icon: "icons/shop"; text: "المتجر" },
        UINavigationBarButton { targetScreenKey: "Play"; icon: "icons/play"; text: "العب" },
        UINavigationBarButton { targetScreenKey: "Collection"; icon: "icons/collection"; text: "المجموعة" },
        UINavigationBarButton { targetScreenKey: ""; icon: "icons/club"; text: "النادي" }
    ]
    mainScreens: [
        UIMainScreen { objectName: "Play"; anchors.fill: parent; Backdrop {} },
        UIMainScreen { objectName: "Shop"; anchors.fill: parent; containsHeader: false },
        UIMainScreen { id: collection; objectName: "Collection"; anchors.fill: parent }
    ]
    subScreens: [
        UISubScreen { objectName: "Decks"; anchors.fill: parent; parentScreen: collection; Backdrop { quiet: true } },
        Component { UISubScreen { objectName: "Packs"; anchors.fill: parent; parentScreen: collection; containsHeader: false } }
    ]
    panels: [
        Modal { objectName: "Settings" },
        Modal { objectName: "Help" },
        Component { Modal { objectName: "News" } },
        Modal { objectName: "Rewards" }
    ]
}
