import QtQuick
import Marma.Economy
import Marma.Shell
import Marma.Ui

DeckSelectionButtonBase {
    id: choice

    objectName: "DeckButton"
    implicitWidth: 480
    implicitHeight: 156
    cardBackImage: back
    invalidDeckImage: warning
    cardNameText: name

    ButtonFace {
        anchors.fill: parent
        colors: Theme.tones[ButtonBase.Navy]
        down: choice.down

        PictureView {
            id: back

            anchors.right: parent.right
            anchors.rightMargin: 26
            anchors.verticalCenter: parent.verticalCenter
            width: height * 5 / 7
            height: parent.height * 0.8
            rotation: 8
        }

        Label {
            id: name

            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: back.width + 44
            title: true
            size: 48
            elides: true
        }

        PictureView { id: warning; objectName: "InvalidMark"; x: -14; y: -26; width: 80; height: 80; picture: "icons/warning" }
    }

    ButtonClickAnalytics {}
}
