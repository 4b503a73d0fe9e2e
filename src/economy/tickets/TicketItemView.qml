import QtQuick
import Marma.Economy
import Marma.Scene
import Marma.Shell
import Marma.Ui

TicketItemViewBase {
    objectName: "Tickets"
    height: Theme.touchSize
    ticketsView: timer
    balanceField: pill.label
    buyButton: buy

    TicketsTimer {
        id: timer

        anchors.horizontalCenter: parent.horizontalCenter
        y: pill.y + pill.height - 14
        width: 200
        height: 66
        timerObject: tag
        timerText: time

        Node {
            id: tag

            objectName: "TicketTimer"
            anchors.fill: parent
            active: false

            Pill { anchors.fill: parent; radius: 22; color: Theme.panel }
            Label { id: time; anchors.fill: parent; anchors.topMargin: 10; leftToRight: true; size: 34; color: Theme.gold }
        }
    }

    BalancePill { id: pill; icon: "icons/ticket"; leftRoom: 88 }

    TicketsAnimation {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 76
        plusIcon: plus
        plusBlue: "icons/plus_blue"
        plusYellow: "icons/plus_yellow"

        PictureView { id: plus; objectName: "PlusIcon"; anchors.fill: parent; picture: "icons/plus_blue" }
    }

    ButtonBase { id: buy; objectName: "BuyTicketButton"; anchors.fill: parent; ButtonClickAnalytics {} }
}
