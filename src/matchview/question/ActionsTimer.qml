import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// Stands on the centre spot, and fills the half of the circle that is its player's.
ActionsTimerBase {
    id: timer

    readonly property real spent: mask.localRotation.z / 180

    objectName: "ActionsTimer"
    rotationMask: mask
    timerParent: dial
    semiCircle: half
    timerText: seconds

    WorldNode { id: mask }

    Flat {
        id: dial
        objectName: "Dial"
        active: false
        width: 360; height: 360
        pixelsPerUnit: 144
        sortingOrder: -1

        Node {
            id: half
            anchors.fill: parent
            rotation: timer.isMainPlayer ? 90 : -90

            PictureView { anchors.fill: parent; picture: "hud/half_disc" }
            PictureView {
                anchors.fill: parent
                picture: "hud/half_ring"
                tint: !timer.isMainPlayer ? Theme.opponent : timer.spent > 0.75 ? Theme.own : Theme.gold
                fillMethod: PictureViewBase.Clockwise
                fill: (1 - timer.spent) / 2
            }
        }

        Label {
            id: seconds
            anchors.centerIn: parent
            anchors.verticalCenterOffset: timer.isMainPlayer ? 72 : -72
            size: 92
            opacity: half.opacity
        }
    }
}
