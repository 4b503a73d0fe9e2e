import QtQuick
import Marma.MatchView
import Marma.Menus
import Marma.Ui

BlueprintBuyItemBase {
    id: tile

    scale: touch.down ? 0.95 : 1
    actionCard: card
    priceText: price

    UIActionCardBehaviour { id: card; width: tile.width }
    Pill {
        y: card.height + 10
        width: tile.width
        height: tile.height - y

        Label { id: price; objectName: "Price"; anchors.fill: parent; inlinePictures: true }
    }
    BlueprintBuyItemInteractable { id: touch; anchors.fill: parent }
}
