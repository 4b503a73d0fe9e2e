import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

AvatarsUIBase {
    // Goes between the two scores.
    property alias middle: gap.data

    component Score: Rectangle {
        property alias label: number

        x: 14; width: 168; height: 112
        radius: 36
        Label { id: number; objectName: "ScoreText"; anchors.fill: parent; size: 76; text: "0" }
    }

    objectName: "Avatars"
    defaultAvatars: [own, opponent]
    emotesController: emotes

    MatchAvatar {
        id: own
        objectName: "OwnAvatar"
        anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
        animationDirection: MatchAvatarBase.Left
        playerScore: ownScore.label
    }
    MatchAvatar {
        id: opponent
        objectName: "OpponentAvatar"
        anchors { right: parent.right; top: parent.top; margins: 24 }
        animationDirection: MatchAvatarBase.Right
        playerScore: opponentScore.label
    }

    Pill {
        anchors.verticalCenter: parent.verticalCenter
        x: 20 + own.localPosition.x
        width: 196; height: 332
        radius: 48

        Score { id: opponentScore; objectName: "OpponentScore"; y: 14; color: Theme.opponent }
        Item { id: gap; anchors.centerIn: parent; width: 168; height: 76 }
        Score { id: ownScore; objectName: "OwnScore"; y: parent.height - height - 14; color: Theme.own }
    }

    EmotesController { id: emotes; anchors.fill: parent }
}
