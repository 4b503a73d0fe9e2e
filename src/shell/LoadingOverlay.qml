import QtQuick
import Marma.Scene
import Marma.Ui

// Stops touches at once, but shows only after a moment, so that a quick reply does not flash the screen.
Node {
    id: overlay

    objectName: "LoadingOverlay"
    anchors.fill: parent
    z: 1000
    blocksTouches: true

    Item {
        anchors.fill: parent

        SequentialAnimation on opacity {
            running: overlay.visible

            NumberAnimation { from: 0.01; to: 0.01; duration: 150 }
            NumberAnimation { to: 1; duration: 200 }
        }

        Rectangle { anchors.fill: parent; color: Theme.scrim }

        PictureView {
            id: ball
            anchors.centerIn: parent
            width: 220
            height: 220
            picture: "icons/ball"

            NumberAnimation on rotation { running: overlay.visible; from: 360; to: 0; duration: 1100; loops: Animation.Infinite }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: ball.y + ball.height + 40
            title: true
            size: Theme.headingSize
            text: "لحظة واحدة..."
        }
    }
}
