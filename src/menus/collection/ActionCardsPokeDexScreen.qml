import QtQuick
import Marma.Menus
import Marma.Shell

ActionCardsPokeDexScreenBase {
    objectName: "CardsGallery"
    anchors.fill: parent

    CollectionHeading { id: heading; title: "ألبوم الكروت"; hint: "دوس على أي كارت عشان تعرف بيعمل إيه" }
    GridList {
        below: heading

        ActionCardItemContainer { cardType: "Attacking"; autoFill: true; showOwnedOnly: false }
        ActionCardItemContainer { cardType: "Tactical"; autoFill: true; showOwnedOnly: false }
        ActionCardItemContainer { cardType: "Knowledge"; autoFill: true; showOwnedOnly: false }
    }

    ScreenTimeAnalytics { screenName: "CardsGallery" }
}
