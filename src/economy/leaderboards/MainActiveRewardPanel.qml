import QtQuick
import Marma.Economy
import Marma.Ui

MainActiveRewardPanelBase {
    objectName: "RewardPreview"
    anchors.fill: parent
    active: false
    blocksTouches: true
    playerRank: rank
    rewardAmount: amount
    leagueDetails: league
    closeButton: close
    headerText: header.label
    imagesParent: header.images
    panelImage: frame

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    PictureView {
        id: frame
        objectName: "PanelContainer"
        anchors.centerIn: parent
        width: 1000
        height: 1240

        LeaderboardHeader { id: header; anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2 }

        ColumnGroup {
            y: 120
            width: parent.width
            spacing: 20

            CategoryDetails { id: league; objectName: "LeagueCategory" }
            Label { id: rank; objectName: "RankText"; width: 880; height: 140; title: true; size: Theme.titleSize }
            Label { text: "لو فضلت مكانك لآخر الأسبوع هتاخد"; size: 44; color: Theme.muted }
            PictureView { width: 270; height: 270; picture: "icons/coins_3" }
            Label { id: amount; objectName: "RewardAmount"; height: 140; size: 96; color: Theme.gold }
            Label { text: "بشرط تكسب ماتش واحد على الأقل"; size: Theme.smallSize; color: Theme.muted }
            Button { id: close; objectName: "CloseButton"; text: "تمام" }
        }
    }
}
