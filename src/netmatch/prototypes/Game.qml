import QtQuick
import Marma.Scene
import Marma.Ui

// Where NetworkManagerUI takes both devices.
Node {
    objectName: "Game"
    anchors.fill: parent

    Backdrop {}
    Title { objectName: "Connected"; y: 700; width: parent.width; text: "الجهازين اتوصّلوا" }
}
