import QtQuick
import Marma.Economy
import Marma.Scene
import Marma.Ui

DeckSelectionItemBase {
    width: 500
    height: 1020
    deckBack: back
    deckName: name
    deckButton: pick
    editButton: edit
    activationEffect: halo
    invalidImage: warning

    PictureView {
        id: halo

        objectName: "Highlight"
        anchors.centerIn: pick
        width: pick.width * 620 / 500
        height: pick.height * 820 / 700
        picture: "fx/card_glow"
        tint: Theme.gold
    }

    ButtonBase {
        id: pick

        objectName: "DeckBack"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 460
        height: 644

        PictureView { id: back; anchors.fill: parent }

        Node {
            id: warning

            objectName: "InvalidMark"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 40
            width: 400
            height: 100

            Pill { anchors.fill: parent; border.color: Theme.bad }
            PictureView { x: parent.width - 100; y: 12; width: 76; height: 76; picture: "icons/warning" }
            Label { anchors.fill: parent; anchors.leftMargin: 30; anchors.rightMargin: 110; text: "مش جاهزة"; size: 44 }
        }
    }

    Label { id: name; y: 735; width: parent.width; height: 110; title: true; size: 58; elides: true }

    Button {
        id: edit

        objectName: "EditButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 870
        width: 380
        height: 140
        tone: ButtonBase.Blue
        icon: "icons/edit"
        text: "عدّل"
    }
}
