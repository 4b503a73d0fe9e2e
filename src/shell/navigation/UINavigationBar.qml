import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Shell

UINavigationBarBase {
    // UINavigationBarButtons, from right to left.
    property alias tabs: row.data

    objectName: "NavigationBar"
    blocksTouches: true
    selector: marker

    Rectangle { anchors.fill: parent; color: Theme.ink }

    Panel {
        id: marker
        objectName: "Selector"
        y: -30
        height: parent.height + 90
        borderColor: Theme.gold
        borderWidth: 7
    }

    ToggleGroup {
        anchors.fill: parent

        RowGroup {
            id: row
            anchors.fill: parent
            sidePadding: 12
            stretch: true
        }
    }
}
