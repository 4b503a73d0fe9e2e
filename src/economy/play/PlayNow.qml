import QtQuick
import Marma.Economy
import Marma.Scene
import Marma.Shell
import Marma.Ui

PlayNowBase {
    id: play

    implicitWidth: 820
    implicitHeight: 250
    animationXValue: width - ticket.width - 2 * ticket.x
    button: face
    ticketImage: ticket
    shine: gleam
    shade: dusk

    Button {
        id: face

        objectName: "PlayButton"
        anchors.fill: parent
        text: "العب"
        size: play.height * 0.42

        ButtonClickSound { sound: "PlayClick" }
        ButtonClickAnalytics {}
    }

    Node {
        id: gleam

        objectName: "Shine"
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.bottomMargin: Theme.lip
        clip: true

        Rectangle {
            id: band

            anchors.verticalCenter: parent.verticalCenter
            width: 130
            height: parent.height * 1.5
            rotation: 18
            opacity: Math.max(0, Math.sin(Math.PI * x / (gleam.width - width)))
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00ffffff" }
                GradientStop { position: 0.5; color: "#a0ffffff" }
                GradientStop { position: 1; color: "#00ffffff" }
            }

            SequentialAnimation on x {
                running: gleam.visible
                loops: Animation.Infinite
                PauseAnimation { duration: 2200 }
                NumberAnimation { from: gleam.width - band.width; to: 0; duration: 700 }
            }
        }
    }

    Node {
        id: dusk

        objectName: "Shade"
        anchors.fill: parent
        opacity: 0

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "black" }
    }

    PictureView {
        id: ticket

        objectName: "Ticket"
        x: 44
        y: (parent.height - Theme.lip - height) / 2
        width: 130
        height: 130
        picture: "icons/ticket"
    }
}
