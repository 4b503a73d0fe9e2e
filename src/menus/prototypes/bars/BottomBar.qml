import QtQuick
import Marma.Ui
import Marma.MenusPrototypes

BottomBarBase {
    // Placed by hand, because the order of the buttons is the order they are drawn in, and that changes.
    component Entry: BottomButton {
        id: entry

        required property int place
        required property string key

        objectName: key + "Tab"
        screenName: key
        x: parent.width - (place + 1) * width
        width: parent.width / 4
        height: parent.height
        activeLook: chosen
        nonActiveLook: resting

        BarButtonLook { id: resting; button: entry }
        BarButtonLook { id: chosen; objectName: "Chosen"; button: entry; chosen: true; opacity: entry.key === "Play" ? 1 : 0 }
    }

    objectName: "BottomBar"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Theme.footerHeight

    Entry { place: 0; key: "Shop"; icon: "icons/shop"; text: "المتجر" }
    Entry { place: 2; key: "Collection"; icon: "icons/collection"; text: "المجموعة" }
    Entry { place: 3; key: "Profile"; icon: "icons/avatar"; text: "حسابي" }
    Entry { place: 1; key: "Play"; icon: "icons/play"; text: "العب" }
}
