import QtQuick
import Marma.Menus

BuyItemsContainerBase {
    id: container

    width: parent.width
    height: section.height
    grid: section.grid

    GridSection { id: section; cardClass: container.cardClass; gridType: "BlueprintShopItem" }
}
