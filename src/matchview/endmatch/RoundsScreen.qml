import QtQuick
import Marma.Ui
import Marma.MatchView

RoundsScreenBase {
    objectName: "RoundsScreen"
    anchors.fill: parent
    active: false
    blocksTouches: true
    roundsContent: rows
    roundInfo: RoundInfo {}
    finalHomeScore: own.label
    finalOpponentScore: opponent.label
    closeButton: close

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    DialogFrame {
        id: frame
        anchors { centerIn: parent; verticalCenterOffset: -60 }
        width: 1100; height: total.y + total.height + 60
        title: "الماتش دور بدور"

        Label { x: 780; y: frame.contentTop; width: 220; height: 90; title: true; text: "إنت" }
        Label { x: 100; y: frame.contentTop; width: 220; height: 90; title: true; text: "منافسك" }
        ColumnGroup { id: rows; objectName: "Rounds"; x: 60; y: frame.contentTop + 110; spacing: 16 }

        Item {
            id: total
            objectName: "Total"
            x: 60; y: rows.y + rows.height + 40
            width: 980; height: 180

            ScoreTile { id: own; x: 720; height: parent.height; own: true }
            Title { x: 280; width: 420; height: parent.height; size: Theme.headingSize; text: "النتيجة" }
            ScoreTile { id: opponent; x: 40; height: parent.height }
        }
    }
    IconButton {
        id: close
        objectName: "CloseRoundsButton"
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: 60 }
        width: 150; height: 150
        icon: "icons/close"
    }
}
