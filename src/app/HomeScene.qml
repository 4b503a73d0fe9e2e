import QtQuick
import Marma.App
import Marma.Economy
import Marma.Menus
import Marma.NetMatch
import Marma.Scene
import Marma.Shell
import Marma.Ui

Node {
    objectName: "HomeScene"
    anchors.fill: parent

    PlayerDataChecker {}
    FirstLogInInitializer {}
    DailyRewardsManager {
        timerController: timer

        TimerController { id: timer }
    }
    HomeLoader { objectivesView: objectives }
    LeaderboardRewardsManager { coinIcon: "icons/coins_3" }

    // Seen between two screens.
    Backdrop { quiet: true }

    Matchmaking { id: matchmaking }

    UIManager {
        header: [
            Rectangle {
                width: parent.width
                height: Theme.headerHeight
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.ink }
                    GradientStop { position: 1; color: "transparent" }
                }
            },
            CurrencyHudView { x: 32; y: 32; width: parent.width - 2 * x }
        ]

        tabs: [
            UINavigationBarButton { targetScreenKey: "Shop"; icon: "icons/shop"; text: "المتجر" },
            UINavigationBarButton { targetScreenKey: "Play"; icon: "icons/play"; text: "العب" },
            UINavigationBarButton { targetScreenKey: "Collection"; icon: "icons/collection"; text: "المجموعة" },
            UINavigationBarButton { targetScreenKey: "Club"; icon: "icons/club"; text: "النادي" }
        ]

        mainScreens: [
            ShopUI { id: shop },

            PlayPage { id: play },

            CollectionMainScreen { id: collection; cardPanel: cardDetails },

            ClubPage { id: club },

            CustomMatch { id: customMatch },

            ProfileSetupScreen { knownAge: welcome.typedAge }
        ]

        subScreens: [
            EventSubScreen { parentScreen: play },

            CustomCreate { parentScreen: customMatch; matchMaking: matchmaking },

            CustomJoin { parentScreen: customMatch; matchMaking: matchmaking },

            DeckBuildingScreen { parentScreen: collection; cardPanel: cardDetails },
            ActionCardsPokeDexScreen { parentScreen: collection; cardPanel: cardDetails },
            CosmeticsPokeDex { parentScreen: collection; cardPanel: cardDetails },
            AvatarSelectionScreen { parentScreen: collection },
            BallSelectionScreen { parentScreen: collection },
            EmoteSelectionScreen { parentScreen: collection },
            StadiumSelectionScreen { parentScreen: collection },
            TifoCraftingScreen { parentScreen: collection; cardPanel: cardDetails },
            BlueprintsToCardScreen { parentScreen: collection; cardPanel: cardDetails },
            CardToTifoScreen { parentScreen: collection },
            PackOpeningScreen { parentScreen: collection }
        ]

        panels: [
            DailyRewardsUIManager {},
            ObjectivesView { id: objectives },
            LeaderboardUIManager {},
            HowToPlayInfo {},
            LeaderboardInfo {},
            EventInfo {},

            DeckSelection {},

            DeckBuildingInfoPanel {},

            UICardPanel { id: cardDetails },

            SettingsPanel {}
        ]
    }

    CountryRegionScreen { id: welcome }
}
