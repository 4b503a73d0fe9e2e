import QtQuick
import Marma.Economy
import Marma.NetMatch
import Marma.Scene
import Marma.Shell
import Marma.Ui

CustomJoinBase {
    objectName: "CustomJoin"
    anchors.fill: parent
    joiningMessage: "داخلين الملعب..."
    invalidCodeMessage: "الكود ده مش شغال، راجعه مع صاحبك"
    tooManyCodesMessage: "أكواد كتير، استنى شوية وجرب تاني"
    codeInputField: code
    status: clientStatus
    loading: balls
    ticketAnimator: ticket
    joinButton: join
    buttonShade: shade
    goodColor: Theme.good
    badColor: Theme.bad

    Backdrop {}

    ColumnGroup {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (Theme.headerHeight - Theme.footerHeight) / 2
        width: parent.width
        spacing: 36

        Title { height: 180; text: "ادخل بكود"; size: 100 }

        Panel {
            width: 1120
            height: 860

            TicketAnimator { id: ticket; anchors.horizontalCenter: parent.horizontalCenter; y: 50 }
            Label { x: 60; y: 220; width: parent.width - 2 * x; text: "اكتب الكود اللي صاحبك بعتهولك" }

            TextField {
                id: code

                objectName: "CodeInput"
                x: 110
                y: 330
                width: parent.width - 2 * x
                height: 230
                size: 100
                maxLength: 12
                placeholder: "الكود"
            }

            Label { id: clientStatus; objectName: "ClientStatus"; x: 70; y: 590; width: parent.width - 2 * x; size: 52 }
            WaitingBalls { id: balls; objectName: "Waiting"; anchors.horizontalCenter: parent.horizontalCenter; y: 680 }
        }

        Item {
            width: 1120
            height: 430

            DeckSelectionButton { anchors.horizontalCenter: parent.horizontalCenter; width: 620; deckSavedDeckKey: "DeckIndexCustom" }

            Button {
                id: join

                objectName: "JoinButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 200
                width: 820
                height: 220
                text: "ادخل الملعب"

                Node { id: shade; anchors.fill: parent; Rectangle { anchors.fill: parent; radius: Theme.radius; color: "black" } }

                ButtonClickAnalytics {}
            }
        }
    }

    ScreenTimeAnalytics { screenName: "CustomJoin" }
}
