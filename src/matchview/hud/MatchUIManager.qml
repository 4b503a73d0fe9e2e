import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

MatchUIManagerBase {
    objectName: "MatchUIManager"
    scoreBoardUI: scoreBoard
    avatarsUI: avatars
    roundCanvas: round
    endTurnButton: endTurn

    EndTurnButton { id: endTurn; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }

    AvatarsUI {
        id: avatars
        anchors.fill: parent
        middle: RoundCanvas {
            id: round
            objectName: "Round"
            anchors.fill: parent
            opacity: 0
            roundText: number

            RowGroup {
                anchors.centerIn: parent
                spacing: 12
                Label { size: 42; text: "الدور" }
                Label { id: number; objectName: "RoundText"; size: 42 }
            }
        }
    }

    ScoreBoardUI { id: scoreBoard; anchors.centerIn: parent }
}
