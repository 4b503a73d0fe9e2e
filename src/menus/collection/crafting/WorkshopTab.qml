import QtQuick
import Marma.Menus
import Marma.Ui

TabContent {
    id: tab

    readonly property real rowHeight: (height - 2 * rows.spacing) / 3

    anchors.fill: parent

    ColumnGroup {
        id: rows
        width: tab.width
        sidePadding: Theme.margin
        spacing: 36
        stretch: true

        MenuTile {
            height: tab.rowHeight
            targetScreenKey: "TifoCraftingScreen"
            picture: "icons/blueprint"
            title: "اشتري تصميمات"
            hint: "كل كارت ليه تصميم،\nوبيتشري بالتيفو"
        }
        MenuTile {
            height: tab.rowHeight
            targetScreenKey: "BlueprintsToCardScreen"
            accent: Theme.gold
            picture: "icons/craft"
            title: "اصنع كارت"
            hint: "جمّع 10 تصميمات لنفس الكارت\nوحوّلهم لكارت تلعب بيه"
        }
        MenuTile {
            height: tab.rowHeight
            targetScreenKey: "CardToTifoScreen"
            accent: Theme.classColors.Tactical[0]
            picture: "icons/dissolve"
            title: "فكّك الزيادة"
            hint: "حوّل التصميمات والإكسسوارات\nاللي مش محتاجها لتيفو"
        }
    }
}
