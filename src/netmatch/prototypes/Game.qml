import QtQuick
import Marma.Scene
import Marma.Ui

// Where NetworkManagerUI takes both devices.
Node {
    objectName: "Game"
    anchors.fill: parent

    Backdrop {}
    Title { objectName: "Connected"; anchors.centerIn: parent; text: "الجهازين اتوصّلوا" }
}
