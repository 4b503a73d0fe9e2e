import QtQuick
import Marma.Menus

ActionCardItemContainerBase {
    id: container

    property alias title: section.title
    property alias icon: section.icon
    property alias whenEmpty: section.whenEmpty

    objectName: cardType + "Grid"
    width: parent.width
    height: section.height
    itemsTypes: ["CARD_ACTION"]
    grid: section.grid

    GridSection { id: section; cardClass: container.cardType }
}
