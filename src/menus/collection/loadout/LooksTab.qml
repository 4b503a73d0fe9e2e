import QtQuick
import Marma.Menus
import Marma.Ui

TabContent {
    id: tab

    readonly property real rowHeight: (height - 4 * rows.spacing) / 5

    anchors.fill: parent

    ColumnGroup {
        id: rows
        width: tab.width
        sidePadding: Theme.margin
        spacing: 32
        stretch: true

        MenuTile {
            height: tab.rowHeight
            targetScreenKey: "AvatarUpdateScreen"
            accent: Theme.own
            picture: "cosmetics/AVATAR_FULLAVATAR__PHARAOH"
            title: "الشخصية"
            hint: "صورتك قدام الخصم"
        }
        MenuTile {
            height: tab.rowHeight
            targetScreenKey: "BallSelectionScreen"
            picture: "cosmetics/BALL__FIRE"
            title: "الكورة"
            hint: "اللي هتجيب بيها أهدافك"
        }
        MenuTile {
            height: tab.rowHeight
            targetScreenKey: "EmoteSelectionScreen"
            accent: Theme.classColors.Tactical[0]
            picture: "cosmetics/EMOTE__COOL"
            title: "الإيموجي"
            hint: "ردودك وسط الماتش"
        }
        MenuTile {
            height: tab.rowHeight
            targetScreenKey: "StadiumSelectionScreen"
            accent: Theme.good
            picture: "icons/stadium"
            title: "الاستاد"
            hint: "الملعب والدكة والمقبرة"
        }
        MenuTile {
            height: tab.rowHeight
            targetScreenKey: "CosmeticsGallery"
            accent: Theme.gold
            picture: "icons/chest"
            title: "ألبوم الإكسسوارات"
            hint: "اشتري اللي ناقصك بالكوينز"
        }
    }
}
