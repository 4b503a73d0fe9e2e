import QtQuick
import Marma.Economy
import Marma.Menus
import Marma.Shell
import Marma.Ui

EventSubScreenBase {
    id: page
    objectName: "EventScreen"
    anchors.fill: parent
    playNowButton: play
    leaderboardOpener: opener

    component Perk: Item {
        property alias icon: symbol.picture
        property alias text: caption.text

        width: 1020
        height: 116

        PictureView { id: symbol; anchors.right: parent.right; y: 8; width: 100; height: 100 }
        Label { id: caption; width: 896; height: parent.height; align: Text.AlignRight }
    }

    Backdrop { anchors.topMargin: Math.min(0, page.height - natural.height) }
    Rectangle { anchors.fill: parent; color: Theme.tones[ButtonBase.Violet].lip; opacity: 0.55 }

    Title { id: name; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.headerHeight + 30; size: 124; text: "ليالي المونديال" }

    Item {
        anchors.top: name.bottom
        anchors.bottom: perks.top
        width: parent.width

        PictureView {
            anchors.centerIn: parent
            width: cup.width * 1.5
            height: width
            picture: "fx/rays"
            tint: Theme.gold
            opacity: 0.5

            RotationAnimation on rotation { running: page.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 40000 }
        }
        PictureView { id: cup; anchors.centerIn: parent; width: Math.min(760, parent.height - 60); height: width; picture: "choices/world-cup" }
    }

    Panel {
        id: perks
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: play.top
        anchors.bottomMargin: 56
        width: 1110
        height: 410

        ColumnGroup {
            anchors.centerIn: parent

            Perk { icon: "icons/question"; text: "كل الأسئلة عن كأس العالم" }
            Perk { icon: "icons/gem"; text: "كوينز أكتر، وجوهرة مع كل فوز" }
            Perk { icon: "icons/trophy"; text: "ترتيب مخصوص لأبطال المونديال" }
        }
    }

    PlayNow {
        id: play
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: choices.top
        anchors.bottomMargin: 52
        deckSaveKey: "DeckIndexEvent"
    }

    RowGroup {
        id: choices
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.footerHeight + 56
        spacing: Theme.gap

        DeckSelectionButton { deckSavedDeckKey: "DeckIndexEvent" }

        LeaderboardOpener {
            id: opener
            width: 480
            height: 156
            type: "Event"
            targetInfoPanel: "EventInfo"
            myButton: standings

            Button { id: standings; objectName: "EventLeaderboardButton"; anchors.fill: parent; tone: ButtonBase.Navy; icon: "icons/leaderboard"; text: "الترتيب"; size: 48 }
        }
    }

    ScreenTimeAnalytics { screenName: "Event" }
}
