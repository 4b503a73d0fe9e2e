import QtQuick
import Marma.Ui

// Slowly turning rays of light.
PictureView {
    id: rays

    anchors.centerIn: parent
    height: width
    picture: "fx/rays"
    tint: Theme.gold
    sharpness: 0.6
    opacity: 0.5

    NumberAnimation on rotation { running: rays.visible; from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
}
