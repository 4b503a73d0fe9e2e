import QtQuick
import Marma.Menus

CosmeticItemContainerBase {
    property alias title: section.title
    property alias icon: section.icon
    property alias whenEmpty: section.whenEmpty

    width: parent.width
    height: section.height
    grid: section.grid

    GridSection { id: section }
}
