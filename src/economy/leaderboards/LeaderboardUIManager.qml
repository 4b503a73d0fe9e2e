import QtQuick
import Marma.Economy
import Marma.Scene
import Marma.Shell
import Marma.Ui

LeaderboardUIManagerBase {
    objectName: "Leaderboard"
    anchors.fill: parent
    leaderboardTabsController: tabs
    leaderboardTimer: timer
    leaderboardEntriesViewController: entries
    visualsController: visuals
    infoButton: info
    rewardsButton: rewards
    rewardButtonGlow: glow

    LeaderboardVisualsController { id: visuals; frame: board; headerText: header.label; layoutGroup: column; imagesParent: header.images }

    PictureView {
        id: board
        objectName: "Frame"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 24
        width: 1180
        height: 1760
        blocksTouches: true

        LeaderboardHeader { id: header; anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2 }

        ColumnGroup {
            id: column
            objectName: "VerticalGroup"
            x: 50
            width: 1080
            spacing: 20

            LeaderboardTabsController {
                id: tabs
                objectName: "Tabs"
                width: parent.width
                height: Theme.touchSize

                ToggleGroup {
                    objectName: "MainTabs"
                    anchors.fill: parent

                    RowGroup {
                        width: parent.width
                        spacing: 16
                        stretch: true

                        LeaderboardTab { objectName: "Tab0" }
                        LeaderboardTab { objectName: "Tab1" }
                        LeaderboardTab { objectName: "Tab2" }
                    }
                }
            }

            Item {
                id: tools
                width: parent.width
                height: Theme.touchSize

                LeaderboardTimer {
                    id: timer
                    objectName: "LeaderboardTimer"
                    x: 340
                    width: 740
                    height: parent.height
                    timerText: remaining

                    Pill { y: 14; width: parent.width; height: 104 }
                    RowGroup {
                        anchors.fill: parent
                        spacing: 14

                        PictureView { width: 72; height: 72; picture: "icons/clock" }
                        Label { text: "الموسم بيخلص بعد"; size: 42; color: Theme.muted }
                        Label { id: remaining; objectName: "TimerText"; size: 46; color: Theme.gold }
                    }
                }
                PictureView { id: glow; objectName: "Glow"; anchors.centerIn: rewards; width: 250; height: 250; picture: "fx/rays"; tint: Theme.gold }
                IconButton { id: rewards; objectName: "RewardsButton"; x: 168; icon: "icons/gift"; iconShare: 0.7; tone: ButtonBase.Gold }
                InfoButtonUI { id: info; x: 6 }
            }
        }

        LeaderboardEntriesViewController {
            id: entries
            x: 50
            y: column.height + 24
            width: 1080
            height: parent.height - y - 48
            leaderboardEntryViews: [first, second, third, row4, row5, row6, row7, row8, row9, row10]
            mainPlayerView: own

            BannersView { id: second; objectName: "RightBanner"; x: 730; y: 44 }
            BannersView { id: third; objectName: "LeftBanner"; x: 10; y: 44 }
            BannersView { id: first; objectName: "CenterBanner"; x: 370 }

            ScrollView {
                y: 480
                width: parent.width
                height: (own.active ? own.y - 20 : parent.height) - y

                ColumnGroup {
                    objectName: "ScrollContent"
                    width: parent.width
                    spacing: 10

                    LeaderboardEntryView { id: row4 }
                    LeaderboardEntryView { id: row5 }
                    LeaderboardEntryView { id: row6 }
                    LeaderboardEntryView { id: row7 }
                    LeaderboardEntryView { id: row8 }
                    LeaderboardEntryView { id: row9 }
                    LeaderboardEntryView { id: row10 }
                }
            }
            LeaderboardEntryView { id: own; objectName: "MainPlayerRankDisplay"; y: parent.height - height }

            ColumnGroup {
                objectName: "EmptyBoard"
                active: !first.active
                anchors.centerIn: parent
                spacing: Theme.gap

                PictureView { width: 380; height: 380; picture: "icons/leaderboard" }
                Title { text: "مكانك مستنيك!" }
                Label { width: 900; wrap: true; color: Theme.muted; text: "العب ماتش الأسبوع ده\nواسمك هينزل في الترتيب." }
            }
        }
    }

    MainActiveRewardPanel {}

    ScreenTimeAnalytics { screenName: "Leaderboard" }
}
