import QtQuick
import Marma.Menus
import Marma.Shell

CosmeticsPokeDexBase {
    objectName: "CosmeticsGallery"
    anchors.fill: parent

    CollectionHeading { id: heading; title: "ألبوم الإكسسوارات"; hint: "دوس على أي حاجة مقفولة عشان تشتريها بالكوينز" }
    GridList {
        below: heading

        CosmeticItemContainer { itemsTypes: ["AVATAR_FULLAVATAR"]; showOwnedOnly: false; title: "الشخصيات"; icon: "icons/avatar" }
        CosmeticItemContainer { itemsTypes: ["BALL"]; showOwnedOnly: false; title: "الكور"; icon: "icons/ball" }
        CosmeticItemContainer { itemsTypes: ["EMOTE"]; showOwnedOnly: false; title: "الإيموجي"; icon: "icons/emote" }
        CosmeticItemContainer { itemsTypes: ["CARDBACK"]; showOwnedOnly: false; title: "ضهر الكروت"; icon: "icons/card_back" }
        CosmeticItemContainer {
            itemsTypes: ["STADIUM_PLAYGROUND", "STADIUM_DECK", "STADIUM_GRAVEYARD"]
            showOwnedOnly: false
            title: "الاستاد"
            icon: "icons/stadium"
        }
    }

    ScreenTimeAnalytics { screenName: "CosmeticsGallery" }
}
