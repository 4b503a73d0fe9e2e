import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

ScoreBoardAvatarBase {
    id: board

    property int tone
    property string who
    // Where the container waits: off one side, and far enough from the middle to leave the field in view.
    property vector3d start
    // Each goes from 0 to 1.
    readonly property real slid: 1 - container.localPosition.x / start.x
    readonly property real dropped: 1 - container.localPosition.y / start.y

    width: 1188; height: 300
    containerTransform: container
    avatarImage: picture
    rightOrWrongImage: mark
    scoreText: score
    answerText: answer
    answerTimeText: time

    Node {
        id: container
        objectName: "Container"
        anchors.fill: parent
        localPosition: board.start
        opacity: board.slid > 0 ? 1 : 0

        ButtonFace { anchors.fill: parent; colors: Theme.tones[board.tone]; glossy: false }

        Item {
            x: parent.width - width - 8
            width: 270; height: 284
            clip: true
            PictureView { id: picture; objectName: "Avatar"; anchors.centerIn: parent; width: 190; height: 190 }
        }

        Label { x: 560; y: 22; width: 340; height: 90; align: Text.AlignRight; title: true; size: 50; text: board.who }
        Pill {
            x: 290; y: 30; width: 250; height: 80
            border.width: 0
            PictureView { x: 176; y: 10; width: 60; height: 60; picture: "icons/clock" }
            Label { id: time; objectName: "AnswerTimeText"; x: 20; width: 150; height: 80; leftToRight: true; size: 46 }
        }

        Rectangle {
            x: 290; y: 128; width: 610; height: 126
            radius: 36
            color: Theme.paper

            PictureView { id: mark; objectName: "RightOrWrong"; x: 500; y: 16; width: 94; height: 94 }
            Label { id: answer; objectName: "AnswerText"; x: 20; width: 466; height: 126; size: 54; color: Theme.ink }
            Label { anchors.fill: answer; active: answer.text === ""; color: Theme.outline; text: "من غير إجابة" }
        }

        Pill {
            x: 30; y: 30; width: 230; height: 224
            radius: 40
            border.width: 0
            Label { id: score; objectName: "ScoreText"; anchors.fill: parent; size: 160; color: Theme.gold }
        }
    }
}
