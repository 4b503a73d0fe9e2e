import QtQuick
import Marma.NetMatch
import Marma.Ui

TicketAnimatorBase {
    id: track

    implicitWidth: 760
    implicitHeight: 150
    ticketImage: ticket
    animationXValue: -(width - goal.width - ticket.width)

    Row {
        anchors.centerIn: parent
        spacing: 26

        Repeater {
            model: 9
            Rectangle { width: 24; height: 12; radius: 6; color: Theme.outline }
        }
    }

    PictureView { id: goal; width: track.height; height: width; picture: "icons/stadium" }

    PictureView {
        id: ticket

        objectName: "Ticket"
        x: track.width - width
        width: track.height
        height: width
        picture: "icons/ball"
    }
}
