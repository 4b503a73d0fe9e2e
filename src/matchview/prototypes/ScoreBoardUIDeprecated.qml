import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Economy
import Marma.MatchViewPrototypes

ScoreBoardUIDeprecatedBase {
    // One player's side. It waits just off the screen.
    component Banner: Panel {
        readonly property alias avatar: avatar
        readonly property alias scorePanel: scorePanel
        readonly property alias scoreText: scoreText

        anchors.centerIn: parent
        width: 400
        height: 600
        borderWidth: 8

        PlayerBannerView { id: avatar; x: 60; y: 44; width: 280; height: 280 }
        Panel {
            id: scorePanel
            objectName: "Score"
            x: 50
            y: 360
            width: 300
            height: 190
            topColor: parent.borderColor
            bottomColor: Qt.darker(topColor, 1.4)
            borderWidth: 0

            Label { id: scoreText; objectName: "Score Text"; anchors.fill: parent; size: 120; text: "0" }
        }
    }

    objectName: "ScoreBoardUIDeprecated"
    anchors.fill: parent
    mainPanel: board
    mainAvatarPanel: own
    oppAvatarPanel: opponent
    mainScorePanel: own.scorePanel
    oppScorePanel: opponent.scorePanel
    roundImageTransform: round
    staticScoreTransform: staticScore
    staticRoundTransform: staticRound
    roundText: roundText
    playerText: own.scoreText
    oppText: opponent.scoreText
    roundStaticText: roundNumber
    playerStaticText: ownScore
    oppStaticText: opponentScore
    mainPlayerAvatar: own.avatar
    opponentPlayerAvatar: opponent.avatar
    flameImage: flame
    anim: animator

    Animator { id: animator; clips: [Clip { id: burn; name: "Flame_Animation"; length: 2.4 }] }

    Panel {
        id: staticScore
        objectName: "Scores BG"
        x: parent.width / 2 - 470
        y: 200
        width: 340
        height: 140

        Label { id: opponentScore; objectName: "Opponent Score Text"; x: 20; width: 130; height: 140; size: 80; text: "0"; color: Theme.opponent }
        Label { anchors.centerIn: parent; text: ":"; size: 70; color: Theme.muted }
        Label { id: ownScore; objectName: "Player Score Text"; x: 190; width: 130; height: 140; size: 80; text: "0"; color: Theme.own }
    }
    Panel {
        id: staticRound
        objectName: "Static Round"
        x: parent.width / 2 + 170
        y: 200
        width: 300
        height: 140

        Label { x: 130; width: 140; height: 140; text: "الدور"; color: Theme.muted }
        Label { id: roundNumber; objectName: "Round Number"; x: 30; width: 100; height: 140; size: 80; text: "1"; color: Theme.gold }
    }

    Node {
        id: board
        objectName: "Animated ScoreBoard"
        anchors.fill: parent
        active: false

        PictureView {
            id: flame
            objectName: "ScoreBoard Flame"
            anchors.centerIn: parent
            width: 1200
            height: 600
            active: false
            picture: "moments/fire"
            opacity: Math.sin(Math.PI * burn.progress)
            scale: 0.8 + 0.3 * burn.progress
        }
        Banner { id: own; objectName: "Main Avatar"; anchors.horizontalCenterOffset: 850; borderColor: Theme.own }
        Banner { id: opponent; objectName: "Opponent Avatar"; anchors.horizontalCenterOffset: -850; borderColor: Theme.opponent }
        Panel {
            id: round
            objectName: "Round"
            anchors.centerIn: parent
            width: 230
            height: 230
            radius: 115
            active: false
            borderColor: Theme.gold
            borderWidth: 8

            Label { y: 24; width: parent.width; text: "الدور"; size: Theme.smallSize; color: Theme.muted }
            Label { id: roundText; objectName: "Round Text"; y: 66; width: parent.width; size: 96; text: "1"; color: Theme.gold }
        }
    }
}
