import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

QuestionTimerBase {
    objectName: "QuestionTimer"
    width: 260; height: 260
    timerParent: dial
    fillingImage: stroke
    timerText: seconds

    Node {
        id: dial
        objectName: "Question_Timer"
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.ink }
        PictureView {
            anchors.fill: parent
            anchors.margins: 15
            picture: "hud/ring"
            tint: stroke.fill > 0.7 ? Theme.bad : Theme.gold
        }
        // The time that has gone eats the bright ring.
        PictureView {
            id: stroke
            objectName: "Stroke"
            anchors.fill: parent
            anchors.margins: 15
            picture: "hud/ring"
            tint: Theme.panelLight
            fillMethod: PictureViewBase.Anticlockwise
        }
        Label { id: seconds; objectName: "Time_Text"; anchors.centerIn: parent; size: 108 }
    }
}
