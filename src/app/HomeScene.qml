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

    // Seen between two screens. While the play screen is up, its stadium hides it, and drawing it beneath would cost
    // as much as the stadium.
    Backdrop { quiet: true; visible: !(play.active && play.opacity === 1) }

    Matchmaking { id: matchmaking }

    // The screens written inside a Component are closed at the start, and are made once the first screen is up.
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
            Component { ShopUI {} },

            PlayPage { id: play },

            CollectionMainScreen { id: collection; cardPanel: cardDetails },

            Component { ClubPage {} },

            CustomMatch { id: customMatch },

            Component { ProfileSetupScreen { knownAge: welcome.typedAge } }
        ]

        subScreens: [
            Component { EventSubScreen { parentScreen: play } },

            Component { CustomCreate { parentScreen: customMatch; matchMaking: matchmaking } },

            Component { CustomJoin { parentScreen: customMatch; matchMaking: matchmaking } },

            Component { DeckBuildingScreen { parentScreen: collection; cardPanel: cardDetails } },
            Component { ActionCardsPokeDexScreen { parentScreen: collection; cardPanel: cardDetails } },
            Component { CosmeticsPokeDex { parentScreen: collection; cardPanel: cardDetails } },
            Component { AvatarSelectionScreen { parentScreen: collection } },
            Component { BallSelectionScreen { parentScreen: collection } },
            Component { EmoteSelectionScreen { parentScreen: collection } },
            Component { StadiumSelectionScreen { parentScreen: collection } },
            Component { TifoCraftingScreen { parentScreen: collection; cardPanel: cardDetails } },
            Component { BlueprintsToCardScreen { parentScreen: collection; cardPanel: cardDetails } },
            Component { CardToTifoScreen { parentScreen: collection } },
            Component { PackOpeningScreen { parentScreen: collection } }
        ]

        panels: [
            DailyRewardsUIManager {},
            ObjectivesView { id: objectives },
            Component { LeaderboardUIManager {} },
            Component { HowToPlayInfo {} },
            Component { LeaderboardInfo {} },
            Component { EventInfo {} },

            Component { DeckSelection {} },

            Component { DeckBuildingInfoPanel {} },

            UICardPanel { id: cardDetails },

            Component { SettingsPanel {} }
        ]
    }

    CountryRegionScreen { id: welcome }
}
