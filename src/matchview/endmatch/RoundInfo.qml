import QtQuick
import Marma.Ui
import Marma.MatchView

RoundInfoBase {
    objectName: "RoundInfo"
    width: 980; height: 124
    homeScore: own
    opponentScore: opponent
    roundIndex: round

    Pill { anchors.fill: parent; border.width: 0 }
    Label { id: own; objectName: "OwnRoundScore"; x: 720; width: 220; height: parent.height; size: 68; color: Theme.bad }
    Label { id: round; x: 280; width: 420; height: parent.height; color: Theme.muted; text: "الدور" }
    Label { id: opponent; objectName: "OpponentRoundScore"; x: 40; width: 220; height: parent.height; size: 68; color: Theme.opponent }
}
