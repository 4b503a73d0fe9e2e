import QtQuick
import Marma.Ui

// Two friends face to face, at the top of the private-match screens.
Item {
    implicitWidth: 1000
    implicitHeight: 360

    PictureView { anchors.centerIn: parent; width: 560; height: 560; picture: "fx/glow"; opacity: 0.3 }
    PictureView { x: parent.width - width; y: 20; width: 320; height: 320; picture: "cosmetics/AVATAR_FULLAVATAR__DEFAULT0" }
    PictureView { y: 20; width: 320; height: 320; picture: "cosmetics/AVATAR_FULLAVATAR__DEFAULT1_opponent" }
    PictureView { anchors.centerIn: parent; width: 340; height: 340; picture: "moments/versus" }
}
