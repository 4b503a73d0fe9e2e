import QtQuick
import Marma.Menus
import Marma.Ui

DeckSlotBase {
    id: slot

    stateIcon: symbol
    deckName: name
    deckSize: size
    slotButton: button

    ButtonBase {
        id: button
        anchors.fill: parent
        scale: down ? 0.98 : 1

        Panel { anchors.fill: parent; opacity: size.active ? 1 : 0.5; borderColor: size.active ? Theme.gold : Theme.outline }
        Repeater {
            model: size.active ? [-12, 12] : []

            PictureView {
                required property int modelData

                x: symbol.x + 3 * modelData
                y: symbol.y + 6
                width: symbol.width
                height: symbol.height
                rotation: modelData
                picture: symbol.picture
            }
        }
        PictureView {
            id: symbol
            objectName: "Icon"
            x: slot.width - width - 100
            anchors.verticalCenter: parent.verticalCenter
            width: height / 1.4
            height: Math.min(280, slot.height * 0.72)
        }
        ColumnGroup {
            x: 200
            anchors.verticalCenter: parent.verticalCenter
            width: symbol.x - x - 90
            stretch: true

            Label { id: name; objectName: "DeckName"; active: size.active; title: true; size: 58; align: Text.AlignRight; elides: true }
            Label { active: !size.active; title: true; size: 52; color: Theme.muted; align: Text.AlignRight; text: "اعمل دكة جديدة" }
            DeckSizeLabel { id: size }
        }
        ButtonFace {
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchSize
            height: Theme.touchSize
            colors: Theme.tones[size.active ? ButtonBase.Blue : ButtonBase.Green]

            PictureView { anchors.centerIn: parent; width: 72; height: 72; picture: size.active ? "icons/edit" : "icons/plus" }
        }
    }
}
