import QtQuick
import Marma.Economy
import Marma.NetMatch
import Marma.Scene
import Marma.Shell
import Marma.Ui

CustomCreateBase {
    objectName: "CustomCreate"
    anchors.fill: parent
    waitingMessage: "مستنيين صاحبك يدخل..."
    startingMessage: "صاحبك وصل! الماتش هيبدأ"
    subjectMessage: "تعالى العب معايا مرمى! ده كود الملعب"
    generatedCode: code
    status: hostStatus
    loading: balls
    ticketAnimator: ticket
    copyCodeButton: copy
    shareCodeButton: share
    createButton: create
    buttonShade: shade
    goodColor: Theme.good
    badColor: Theme.bad
    deckButton: deck

    Backdrop {}

    ColumnGroup {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (Theme.headerHeight - Theme.footerHeight) / 2
        width: parent.width
        spacing: 36

        Title { height: 180; text: "افتح ملعب"; size: 100 }

        Panel {
            width: 1120
            height: 860

            TicketAnimator { id: ticket; anchors.horizontalCenter: parent.horizontalCenter; y: 50 }

            Label {
                x: 60
                y: 220
                width: parent.width - 2 * x
                text: code.text === "" ? "افتح الملعب وهيظهرلك الكود هنا" : "ابعت الكود ده لصاحبك"
            }

            Rectangle {
                x: 110
                y: 330
                width: parent.width - 2 * x
                height: 230
                radius: 44
                color: Theme.paper

                Row {
                    visible: code.text === ""
                    anchors.centerIn: parent
                    spacing: 36

                    Repeater {
                        model: 6
                        Rectangle { width: 76; height: 14; radius: 7; color: Theme.muted }
                    }
                }

                Label {
                    id: code

                    objectName: "CodeText"
                    anchors.fill: parent
                    anchors.margins: 16
                    leftToRight: true
                    size: 130
                    color: Theme.ink
                    shadow: "transparent"
                }
            }

            Label { id: hostStatus; objectName: "HostStatus"; x: 60; y: 596; width: parent.width - 2 * x; size: 52 }
            WaitingBalls { id: balls; objectName: "Waiting"; anchors.horizontalCenter: parent.horizontalCenter; y: 680 }
        }

        Item {
            width: 1120
            height: 430

            DeckSelectionButton { id: deck; anchors.horizontalCenter: parent.horizontalCenter; width: 620; deckSavedDeckKey: "DeckIndexCustom" }

            Button {
                id: create

                objectName: "CreateButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 200
                width: 820
                height: 220
                text: "افتح الملعب"

                Node { id: shade; anchors.fill: parent; Rectangle { anchors.fill: parent; radius: Theme.radius; color: "black" } }

                ButtonClickAnalytics {}
            }

            Button { id: copy; objectName: "Copy_Button"; x: parent.width - width; width: 540; height: 180; tone: ButtonBase.Blue; icon: "icons/copy"; text: "انسخ" }
            Button { id: share; objectName: "Share_Button"; width: 540; height: 180; tone: ButtonBase.Green; icon: "icons/share"; text: "شارك" }
        }
    }

    ScreenTimeAnalytics { screenName: "CustomCreate" }
}
