import QtQuick
import Marma.Menus
import Marma.Shell

TifoCraftingScreenBase {
    objectName: "TifoCraftingScreen"
    anchors.fill: parent

    CollectionHeading { id: heading; title: "اشتري تصميمات"; hint: "كل 10 تصميمات لنفس الكارت بيصنعوا نسخة منه" }
    GridList {
        below: heading

        BuyItemsContainer { cardClass: "Attacking" }
        BuyItemsContainer { cardClass: "Tactical" }
        BuyItemsContainer { cardClass: "Knowledge" }
    }

    ScreenTimeAnalytics { screenName: "BlueprintShop" }
}
