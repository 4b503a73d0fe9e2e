import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

MatchFeedBacksBase {
    id: feedback

    // How far each play zone lies from the halfway line.
    required property real reach

    playerOutline: own
    opponentOutline: opponents
    redColor: Theme.own
    blueColor: Theme.opponent

    Flat {
        localPosition: Qt.vector3d(0, -feedback.reach, 0)
        width: 880
        height: 430
        sortingOrder: -4

        PictureView { id: own; objectName: "PlayerOutline"; anchors.fill: parent; picture: "fx/zone"; tint: Theme.own; opacity: 0 }
    }
    Flat {
        localPosition: Qt.vector3d(0, feedback.reach, 0)
        width: 880
        height: 430
        sortingOrder: -4

        PictureView { id: opponents; anchors.fill: parent; picture: "fx/zone"; tint: Theme.opponent; opacity: 0 }
    }
    // The opponent's zone only lights up for a goal.
    Flat {
        width: 900
        height: 200
        sortingOrder: 8
        opacity: Math.min(1, 4 * opponents.opacity)
        uniformScale: 0.85 + 0.25 * opponents.opacity

        Pill { anchors.centerIn: parent; width: 720; height: 170; color: opponents.tint; border { color: Theme.text; width: 6 } }
        Label {
            objectName: "GoalBanner"
            anchors.centerIn: parent
            width: 620
            title: true
            size: 84
            shadow: Theme.ink
            text: Qt.colorEqual(opponents.tint, Theme.own) ? "جوووول!" : "هدف لمنافسك"
        }
    }
}
