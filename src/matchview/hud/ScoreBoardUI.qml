import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

ScoreBoardUIBase {
    objectName: "ScoreBoard"
    width: own.width; height: 2 * own.height
    defaultScoreBoards: [own, opponent]
    reasonText: reason
    answerStatusSprites: ["icons/check", "icons/cross"]

    ScoreBoardAvatar { id: opponent; objectName: "OpponentBoard"; tone: ButtonBase.Blue; who: "منافسك"; start: "1400,660,0" }
    ScoreBoardAvatar { id: own; objectName: "OwnBoard"; y: height; tone: ButtonBase.Red; who: "إنت"; start: "-1400,-660,0" }

    // On the halfway line until the halves close over it, and then above them.
    Pill {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -own.dropped * 390
        width: reason.width + 110; height: 120
        opacity: own.slid
        border.color: Theme.gold

        Label { id: reason; objectName: "Reason"; anchors.centerIn: parent; size: 54; color: Theme.gold }
    }
}
