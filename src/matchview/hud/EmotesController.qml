import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

EmotesControllerBase {
    component Bubble: PictureView { anchors.centerIn: parent; width: 360; height: 360; active: false }

    objectName: "EmotesController"
    button: handle
    emoteBars: [first, second, third]
    emotesParent: wheel
    playerEmote: own
    oppEmote: opponent
    // Over the grass: on a hand of cards an emote is lost.
    emoteYValue: 3.4

    Bubble { id: own; objectName: "Player Image"; anchors.verticalCenterOffset: 650 }
    Bubble { id: opponent; objectName: "Opponent Image"; anchors.verticalCenterOffset: -650 }

    TouchArea {
        id: handle
        objectName: "EmoteButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 44 }
        width: 140; height: 140

        ButtonFace {
            width: 140; height: 146
            lip: 10; radius: 70
            glossy: false
            colors: Theme.tones[ButtonBase.Navy]
            PictureView { anchors.centerIn: parent; width: 96; height: 96; picture: "icons/emote" }
        }
    }

    Node {
        id: wheel
        objectName: "Emotes Parent"
        anchors.centerIn: handle

        // In a row along the bottom edge, between the button and the own name: above it lies the hand, whose last
        // cards a wheel would cover on a short screen.
        EmotesBar { id: first; objectName: "Emote1"; angle: 90; reach: 180 }
        EmotesBar { id: second; objectName: "Emote2"; angle: 90; reach: 335 }
        EmotesBar { id: third; objectName: "Emote3"; angle: 90; reach: 490 }
    }
}
