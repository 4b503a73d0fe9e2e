import QtQuick
import Marma.Ui
import Marma.Economy
import Marma.EconomyPrototypes

CurrentRewardPanelBase {
    objectName: "CurrentRewardPanel"
    anchors.fill: parent
    active: false
    blocksTouches: true
    rewardDetailsUI: details
    playerRank: rank
    rewardAmount: amount
    closeButton: close

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    DialogFrame {
        anchors.centerIn: parent
        width: 1000
        height: 1300
        title: "جايزتك دلوقتي"

        ColumnGroup {
            y: 140
            width: parent.width
            spacing: 20

            RewardDetailsUI {
                id: details
                width: 880
                height: 220
                scoreCategory: score
                leagueCategory: league

                CategoryDetails { id: score; objectName: "ScoreCategory"; anchors.horizontalCenter: parent.horizontalCenter }
                CategoryDetails { id: league; objectName: "LeagueCategory"; anchors.horizontalCenter: parent.horizontalCenter; y: 116 }
            }
            Title { id: rank; objectName: "RankText"; width: 880; height: 140 }
            PictureView { width: 330; height: 330; picture: "icons/coins_3" }
            Label { id: amount; objectName: "RewardAmount"; height: 140; size: 96; color: Theme.gold }
            Button { id: close; objectName: "CloseButton"; text: "تمام" }
        }
    }
}
