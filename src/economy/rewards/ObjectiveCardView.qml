import QtQuick
import Marma.Economy
import Marma.Ui

ObjectiveCardViewBase {
    objectName: "ObjectiveCard"
    width: 1028
    height: 208
    objectiveTitle: title
    giftValue: amount
    progressValue: progress
    panel: background
    giftIcon: gift
    progressBar: bar
    completedIcon: tick
    targetValueBadge: badge
    claimButton: claim
    badgeInProgress: "icons/star_empty"
    badgeCompleted: "icons/star"

    PictureView { id: background; anchors.fill: parent; picture: "rewards/objective" }
    PictureView { id: badge; x: parent.width - 132; y: 44; width: 108; height: 108; picture: "icons/star_empty" }
    Label {
        id: title
        objectName: "Title"
        x: claim.active ? 490 : tick.active ? tick.x + tick.width + 16 : 220
        y: bar.active ? 20 : 58
        width: badge.x - x - 20
        height: 84
        size: 50
        align: Text.AlignRight
        color: tick.active ? Theme.muted : Theme.text
    }
    ProgressBar { id: bar; x: 220; y: 112; width: badge.x - x - 20; height: 60; tone: ButtonBase.Green }
    Label { id: progress; objectName: "Progress"; anchors.fill: bar; size: Theme.smallSize; leftToRight: true; shadow: Theme.ink }
    Button { id: claim; objectName: "ClaimButton"; x: 206; y: 34; width: 270; height: Theme.touchSize; text: "استلم" }
    PictureView { id: gift; x: 48; y: 18; width: 108; height: 108; opacity: tick.active ? 0.4 : 1 }
    Label { id: amount; objectName: "GiftValue"; x: 20; y: 120; width: 164; height: 64; size: 46; color: Theme.gold; opacity: gift.opacity }
    PictureView { id: tick; objectName: "Completed"; x: 210; y: 46; width: 104; height: 104; picture: "icons/check" }
}
