import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MenusPrototypes

// The home scene of the screen tree. `SceneChangeLoader::LoadScene("Home")` opens it.
Node {
    // A row of pictures on a slab, for the pages that hold nothing else.
    component Showcase: Panel {
        id: showcase

        property string title
        property string prefix
        property var pictures: []

        anchors.centerIn: parent
        width: 1180
        height: 700

        Title { y: 40; width: parent.width; text: showcase.title }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 210
            spacing: Theme.margin
            layoutDirection: Qt.RightToLeft

            Repeater {
                model: showcase.pictures

                PictureView {
                    required property string modelData

                    width: 310
                    height: 420
                    picture: showcase.prefix + modelData
                }
            }
        }
    }
    component Pages: Node { anchors { fill: parent; topMargin: 240; bottomMargin: Theme.footerHeight } }
    component Scrim: Rectangle { anchors { fill: parent; bottomMargin: Theme.footerHeight } color: Theme.scrim }
    component Dialog: DialogFrame {
        id: dialog

        property string panelName
        property alias picture: picture.picture

        anchors.centerIn: parent
        width: 1000
        height: 1000

        PictureView { id: picture; x: 220; y: 150; width: 560; height: 560 }
        Button {
            objectName: "ClosePanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 780
            text: "تمام"

            PanelCloserButton { panelName: dialog.panelName }
        }
    }

    objectName: "Home"
    anchors.fill: parent

    GameManager { id: managers }
    UIHomeRefs { screensParent: screens; currentScreen: "Play"; panels: [stadiumPanel, avatarPanel, cardPanel] }
    Backdrop { quiet: true }

    Node {
        id: screens
        anchors.fill: parent

        PlayScreen {
            objectName: "Play"
            anchors.fill: parent
            screenName: "Play"
            shown: true

            Backdrop {}
            Title { y: 260; width: parent.width; text: "مرمى"; size: 260 }
            ColumnGroup {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 420 }
                spacing: Theme.margin

                Button { objectName: "OpenStadium"; width: 800; text: "الملعب"; PanelOpenerButton { panelName: "Stadium" } }
                Button { objectName: "OpenAvatar"; width: 800; text: "الشخصية"; PanelOpenerButton { panelName: "Avatar" } }
                Button { objectName: "OpenCard"; width: 800; text: "كارت النهارده"; PanelOpenerButton { panelName: "CardPanel" } }
            }
        }

        CollectionScreen {
            objectName: "Collection"
            anchors.fill: parent
            screenName: "Collection"
            subScreenParent: collectionPages
            tabController: collectionBar

            CollectionBar { id: collectionBar }
            Pages {
                id: collectionPages

                PacksCollectionScreen {
                    objectName: "PacksCollection"
                    anchors.fill: parent
                    screenName: "PacksCollection"

                    Showcase { title: "الباكات"; prefix: "cosmetics/PACK__"; pictures: ["BRONZE", "SILVER", "GOLD"] }
                }
                CosmeticsScreen {
                    objectName: "Cosmetics"
                    anchors.fill: parent
                    screenName: "Cosmetics"

                    Showcase { title: "الكور"; prefix: "cosmetics/BALL__"; pictures: ["RETRO", "FIRE", "GOLD"] }
                }
                DecksPage { gameManager: managers }
            }
        }

        ShopScreen {
            objectName: "Shop"
            anchors.fill: parent
            screenName: "Shop"
            subScreenParent: shopPages
            currentShopTabScreen: coins

            StandardBar {
                TreeTab { screenName: "Coins"; text: "كوينز" }
                TreeTab { screenName: "Gems"; text: "جواهر" }
                TreeTab { screenName: "PacksShop"; text: "باكات" }
            }
            Pages {
                id: shopPages

                ShopPacksScreen {
                    objectName: "PacksShop"
                    anchors.fill: parent
                    screenName: "PacksShop"

                    Showcase { title: "باكات"; prefix: "cosmetics/PACK__"; pictures: ["BRONZE", "SILVER", "GOLD"] }
                }
                ShopGemsScreen {
                    objectName: "Gems"
                    anchors.fill: parent
                    screenName: "Gems"

                    Showcase { title: "جواهر"; pictures: ["icons/gems_1", "icons/gems_2", "icons/gems_3"] }
                }
                ShopCoinsScreen {
                    id: coins
                    objectName: "Coins"
                    anchors.fill: parent
                    screenName: "Coins"

                    Showcase { title: "كوينز"; pictures: ["icons/coins_1", "icons/coins_2", "icons/coins_3"] }
                }
            }
        }

        ProfileScreen {
            objectName: "Profile"
            anchors.fill: parent
            screenName: "Profile"

            RowGroup {
                y: Theme.margin
                width: parent.width
                spacing: Theme.gap

                Button { objectName: "Avatars"; text: "الشخصيات"; tone: ButtonBase.Navy; NavigationButton { screenName: "Avatar" } }
                Button { objectName: "Stadiums"; text: "الملاعب"; tone: ButtonBase.Navy; NavigationButton { screenName: "Stadium" } }
            }
            Registration {}
        }

        AvatarScreen {
            objectName: "Avatar"
            anchors.fill: parent
            screenName: "Avatar"

            Showcase { title: "الشخصيات"; prefix: "cosmetics/AVATAR_FULLAVATAR__"; pictures: ["COACH", "PHARAOH", "LION"] }
        }

        StadiumScreen {
            objectName: "Stadium"
            anchors.fill: parent
            screenName: "Stadium"

            Showcase { title: "الملاعب"; prefix: "cosmetics/STADIUM_PLAYGROUND__"; pictures: ["STREET", "BEACH", "NEON"] }
        }
    }

    NavBar {}

    UIPanelBase {
        id: stadiumPanel
        objectName: "StadiumPanel"
        anchors.fill: parent
        panelName: "Stadium"
        scaledPanel: stadium

        Scrim {}
        Dialog { id: stadium; panelName: "Stadium"; title: "ملعبك"; picture: "cosmetics/STADIUM_PLAYGROUND__DEFAULT0" }
    }
    AvatarPanel {
        id: avatarPanel
        objectName: "AvatarPanel"
        anchors.fill: parent
        panelName: "Avatar"
        scaledPanel: avatar

        Scrim {}
        Dialog { id: avatar; panelName: "Avatar"; title: "شخصيتك"; picture: "cosmetics/AVATAR_FULLAVATAR__DEFAULT0" }
    }
    UpperPanel {
        id: cardPanel
        objectName: "CardPanel"
        anchors.fill: parent
        panelName: "CardPanel"

        Scrim {}
        Dialog { panelName: "CardPanel"; title: "كارت النهارده"; picture: "cards/A6" }
    }
}
