import QtQuick
import Marma.Economy
import Marma.Menus
import Marma.Shell
import Marma.Ui

// The screen that the game opens on.
UIMainScreen {
    id: page

    objectName: "Play"
    anchors.fill: parent

    // A short screen loses sky rather than grass.
    Backdrop { anchors.topMargin: Math.min(0, page.height - natural.height) }

    HomePoster {
        anchors.top: banner.bottom
        anchors.bottom: play.top
        anchors.bottomMargin: 40
        width: parent.width
    }

    HomeBanner { id: banner; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.headerHeight + 24 }

    UINavigationButton {
        x: 56
        anchors.verticalCenter: banner.verticalCenter
        width: 144
        height: 144
        navigationButton: settings
        targetScreenKey: "SettingsPanel"

        IconButton { id: settings; objectName: "SettingsButton"; anchors.fill: parent; icon: "icons/settings"; ButtonClickAnalytics {} }
    }

    InfoButtonUI { x: 224; anchors.verticalCenter: banner.verticalCenter; targetScreenKey: "HowToPlayInfo" }

    // Shortcuts down both sides of the game's name.
    ColumnGroup {
        objectName: "RightShortcuts"
        x: parent.width - width - 36
        y: banner.y + banner.height + 44
        width: 168
        spacing: 24

        PanelShortcut { name: "DailyRewardsButton"; targetScreenKey: "DailyRewardUIManager"; icon: "icons/calendar"; text: "هديتك" }
        PanelShortcut { name: "ObjectivesButton"; targetScreenKey: "ObjectivesPanel"; icon: "icons/objectives"; text: "المهمات" }
        ShowAdButton {}
    }

    ColumnGroup {
        objectName: "LeftShortcuts"
        x: 36
        y: banner.y + banner.height + 44
        width: 168
        spacing: 24

        LeagueOpener {
            width: league.width
            height: league.height
            myButton: league

            ShortcutButton { id: league; objectName: "LeaderboardButton"; icon: "icons/trophy"; text: "الترتيب" }
        }
        EventButton {
            width: event.width
            height: event.height
            eventKey: "World_Cup_Event"
            targetScreenKey: "EventScreen"
            navigationButton: event

            ShortcutButton { id: event; objectName: "EventButton"; tone: ButtonBase.Violet; icon: "choices/world-cup"; text: "المونديال" }
        }
    }

    PlayNow {
        id: play

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: choices.top
        anchors.bottomMargin: 52
        matchConfigKey: "Default_Match"
        deckSaveKey: "DeckIndex"
    }

    RowGroup {
        id: choices

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.footerHeight + 84
        spacing: Theme.gap

        DeckSelectionButton { deckSavedDeckKey: "DeckIndex" }

        UINavigationButton {
            width: 480
            height: 156
            navigationButton: friendly
            targetScreenKey: "CustomMatch"

            Button {
                id: friendly

                objectName: "FriendButton"
                anchors.fill: parent
                tone: ButtonBase.Navy
                icon: "icons/friend"
                text: "مع صاحبك"
                size: 48

                ButtonClickAnalytics {}
            }
        }
    }

    ScreenTimeAnalytics { screenName: "Play" }
}
