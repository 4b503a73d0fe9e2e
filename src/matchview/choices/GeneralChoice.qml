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
        // A picture of the option's own stands alone, in the middle; the plain picture of a place has the name below.
        PictureView {
            id: front
            objectName: "Front Sprite"
            x: 25; y: name.text === "" ? 81 : 42
            width: 230; height: 230
            sharpness: choice.sharpness
        }
        Rectangle { anchors.fill: name; anchors.margins: -6; radius: 18; color: Theme.ink; visible: name.text !== "" }
        Label { id: name; objectName: "Choice Text"; x: 22; y: 288; width: 236; height: 82; size: 40 }
    }

    // On a corner, where a finger that means to pick does not land.
    Flat {
        localPosition: "-1,1.62,0"
        width: 130; height: 130
        side: Flat.Front
        sortingOrder: 1

        InfoButton {
            id: info
            objectName: "InfoButton"
            anchors.fill: parent

            Pill { anchors.centerIn: parent; width: 84; height: 84; border.color: Theme.gold }
            PictureView { anchors.centerIn: parent; width: 52; height: 52; picture: "icons/info" }
        }
    }
}
