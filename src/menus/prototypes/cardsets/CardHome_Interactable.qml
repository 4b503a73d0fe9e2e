import QtQuick
import Marma.Ui
import Marma.MatchView
import Marma.MenusPrototypes

CardHome_InteractableBase {
    id: card

    required property int cardId
    required property int copies

    objectName: "Card" + cardId
    width: 350
    height: 490
    cardView: view
    cardInterface: HomeCardTile {
        objectName: "CardDetail"
        anchors.centerIn: parent
        scale: 3

        ButtonBase {
            objectName: "CloseDetail"
            anchors.centerIn: parent
            width: 440
            height: 1020
            z: -1

            Rectangle { anchors.fill: parent; color: Theme.scrim }
        }
    }

    UIActionCardBehaviour { id: view; width: parent.width; cardId: card.cardId }
    Pill {
        x: -14
        y: -14
        width: 130
        height: 76

        Label { objectName: "Copies"; anchors.fill: parent; text: "×" + card.copies; size: 42; leftToRight: true }
    }
    HomeCardTouch { anchors.fill: parent; card: card }
}
