import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

GeneralChoiceBase {
    id: choice

    property alias hasInfoButton: info.active
    property real sharpness: 1.5

    choiceSprite: front
    choiceBack: back
    choiceText: name
    infoButton: info

    Flat {
        width: 280; height: 392
        PictureView { id: back; objectName: "Back Sprite"; anchors.fill: parent; sharpness: choice.sharpness }
    }

    Flat {
        width: 280; height: 392
        side: Flat.Front

        Rectangle { anchors.fill: parent; radius: 25; color: "transparent"; border.width: 7; border.color: Theme.gold }
        PictureView { id: front; objectName: "Front Sprite"; x: 25; y: 42; width: 230; height: 230; sharpness: choice.sharpness }
        Rectangle { anchors.fill: name; anchors.margins: -6; radius: 18; color: Theme.ink }
        Label { id: name; objectName: "Choice Text"; x: 22; y: 288; width: 236; height: 82; size: 40 }

        // Clear of the card, so that a finger that means to pick does not land on it.
        InfoButton {
            id: info
            objectName: "InfoButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 140; height: 130

            Pill { anchors.centerIn: symbol; width: 84; height: 84 }
            PictureView { id: symbol; x: 44; y: 50; width: 52; height: 52; picture: "icons/info" }
        }
    }
}
