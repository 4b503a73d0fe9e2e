import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MenusPrototypes

Emote_Controller {
    id: controller

    readonly property var emotes: ["cosmetics/EMOTE__LAUGH", "cosmetics/EMOTE__COOL", "cosmetics/EMOTE__ANGRY"]

    component Slot: Emote_Interactable {
        id: slot

        required property var emotes
        required property int place

        objectName: "Emote" + place
        emoteId: place
        width: 220
        height: 220

        Panel { anchors.fill: parent; radius: 110; borderColor: Theme.gold }
        PictureView { anchors { fill: parent; margins: 22 } picture: slot.emotes[slot.place] }
    }

    objectName: "EmoteWheel"
    anchors.fill: parent
    wheel: wheel
    leftSlot: first
    centerSlot: second
    rightSlot: third
    playedEmote: own
    oppPlayedEmote: opponent
    emotesDict: emotes

    Backdrop {}

    // Closed, the wheel's slots hang below the edge of the screen.
    Node {
        id: wheel
        x: (parent.width - width) / 2
        y: parent.height - height / 2
        width: 900
        height: 1100
        localRotation: "0,0,180"

        Slot { id: first; emotes: controller.emotes; place: 0; x: 50; y: 130 }
        Slot { id: second; emotes: controller.emotes; place: 1; x: 340; y: 0 }
        Slot { id: third; emotes: controller.emotes; place: 2; x: 630; y: 130 }
    }
    Avatar_Interactable {
        objectName: "OwnAvatar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: 260
        height: 260
        emoteController: controller

        PictureView { anchors.fill: parent; picture: "cosmetics/AVATAR_FULLAVATAR__DEFAULT0" }
    }
    PictureView { id: own; objectName: "PlayedEmote"; x: 200; y: parent.height - 300; width: 280; height: 280; uniformScale: 0 }

    PictureView { anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 260; height: 260; picture: "cosmetics/AVATAR_FULLAVATAR__DEFAULT1_opponent" }
    PictureView { id: opponent; objectName: "OppPlayedEmote"; x: 804; y: 50; width: 280; height: 280; uniformScale: 0 }
}
