import QtQuick
import Marma.Ui

// Slowly turning rays, behind something worth looking at.
PictureView {
    id: rays

    anchors.centerIn: parent
    height: width
    picture: "fx/rays"
    sharpness: 1

    NumberAnimation on rotation { running: rays.visible; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
}
