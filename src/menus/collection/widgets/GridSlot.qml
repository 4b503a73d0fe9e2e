import QtQuick
import Marma.Menus
import Marma.Ui

GridSlotBase {
    id: slot

    objectName: "Slot"
    height: width * 1.4
    cardBack: back

    Rectangle {
        anchors.centerIn: parent
        width: slot.width * 0.88
        height: slot.height * 0.88
        radius: width * 0.1
        color: Theme.ink
        border.width: Theme.border
        border.color: Theme.outline
    }
    PictureView {
        id: back
        objectName: "CardBack"
        anchors.centerIn: parent
        width: slot.width * 0.9
        height: slot.height * 0.9
        // It is seen after half a turn.
        mirror: true
        active: false
    }
}
