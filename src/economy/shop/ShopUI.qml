import QtQuick
import Marma.Economy
import Marma.Scene
import Marma.Shell
import Marma.Ui

ShopUIBase {
    objectName: "Shop"
    anchors.fill: parent
    shopParent: page
    container: shelves
    scrollSnapper: snapper
    tabs: [offers, packs, wildCards, coins, gems]
    activeTab: "Offers"
    titleTemplate: ShopTitle {}
    categoryTemplate: ShopCategoryView { width: 925; spacing: 25; rowSpacing: 36; bottomPadding: 56 }
    itemTemplate: ShopItemView {}

    Backdrop { quiet: true }

    Node {
        id: page
        active: false
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight - 20
        anchors.bottomMargin: Theme.footerHeight

        ScrollView {
            id: list
            objectName: "Shelves"
            width: rail.x
            height: parent.height

            // The room at the end lets the last category reach the top, so that its tab lights up.
            ColumnGroup { id: shelves; width: parent.width; spacing: 24; bottomPadding: Math.max(24, list.height - 1480) }
        }
        ScrollSnapper { id: snapper; scrollView: list }

        ColumnGroup {
            id: rail
            x: parent.width - width - 32
            y: 40
            spacing: 24

            ShopTab { id: offers; objectName: "OffersTab"; categoryType: "Offers"; icon: "icons/gift"; text: "العروض" }
            ShopTab { id: packs; objectName: "PacksShelfTab"; categoryType: "Packs"; icon: "icons/pack"; text: "الباكات" }
            ShopTab { id: wildCards; objectName: "WildCardsTab"; categoryType: "WildCards"; icon: "icons/tifo"; text: "تيفو وتذاكر" }
            ShopTab { id: coins; objectName: "CoinsTab"; categoryType: "Coins"; icon: "icons/coin"; text: "الكوينز" }
            ShopTab { id: gems; objectName: "GemsTab"; categoryType: "Gems"; icon: "icons/gem"; text: "الجواهر" }
        }
    }

    ScreenTimeAnalytics { screenName: "Shop" }
}
