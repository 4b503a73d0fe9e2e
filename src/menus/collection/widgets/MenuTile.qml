import QtQuick
import Marma.Menus
import Marma.Shell
import Marma.Ui

// A wide door to a sub screen. Its children, or else its picture, stand at the right.
UINavigationButton {
    id: tile

    default property alias art: stage.data
    property alias picture: symbol.picture
    property alias title: heading.text
    property alias hint: advice.text
    property color accent: Theme.opponent

    objectName: targetScreenKey + "Button"
    navigationButton: button
    data: ButtonBase {
        id: button
        anchors.fill: parent
        scale: down ? 0.98 : 1

        Panel { anchors.fill: parent; topColor: Qt.tint(Theme.panelLight, Qt.alpha(tile.accent, 0.3)); borderColor: tile.accent }
        Item {
            id: stage
            x: parent.width - width - 24
            width: Math.min(420, parent.height * 1.1)
            height: parent.height

            PictureView { id: symbol; anchors.fill: parent; anchors.margins: stage.width * 0.12 }
        }
        ColumnGroup {
            x: 120
            anchors.verticalCenter: parent.verticalCenter
            width: stage.x - x - 16
            stretch: true

            Label { id: heading; title: true; size: 58; align: Text.AlignRight }
            Label { id: advice; size: 42; color: Theme.paper; bold: false; align: Text.AlignRight }
        }
        PictureView { x: 36; anchors.verticalCenter: parent.verticalCenter; width: 68; height: 68; picture: "icons/forward" }
    }
}
