import QtQuick
import Marma.Scene
import Marma.Ui

// Three balls that bounce in turn.
Node {
    id: balls

    property real phase

    implicitWidth: 330
    implicitHeight: 150
    active: false

    NumberAnimation on phase { running: balls.visible; loops: Animation.Infinite; from: 0; to: Math.PI; duration: 700 }

    Repeater {
        model: 3

        PictureView {
            required property int index

            x: index * 120
            y: 60 - 60 * Math.abs(Math.sin(balls.phase + index * 0.6))
            width: 90
            height: 90
            picture: "icons/ball"
        }
    }
}
