import QtQuick
import Marma.Economy
import Marma.Ui

DailyRewardsDayViewBase {
    id: view

    required property int day
    // The last day is as wide as a whole row.
    property bool grand: false

    objectName: "Day" + day
    width: grand ? 1028 : 324
    height: 380
    claimableBadge: grand ? "rewards/grand_day_due" : "rewards/day_due"
    unClaimableBadge: grand ? "rewards/grand_day" : "rewards/day"
    dayBadgeButton: button
    dayBadge: badge
    rewardImage: reward
    rewardAmount: amount
    check: tick
    selectedGlow: glow

    ButtonBase {
        id: button
        objectName: "DayBadge"
        anchors.fill: parent

        PictureView { id: badge; anchors.fill: parent }
    }
    PictureView {
        id: glow
        objectName: "SelectedGlow"
        anchors.centerIn: reward
        width: 290
        height: 290
        picture: "fx/rays"

        RotationAnimation on rotation { running: glow.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 14000 }
    }
    Label {
        y: 8
        width: parent.width
        height: 68
        size: 42
        text: glow.active ? "استلم!" : view.grand ? "الجايزة الكبيرة" : "اليوم " + view.day
        title: glow.active
    }
    PictureView {
        id: reward
        objectName: "RewardImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 92
        width: 220
        height: 200
        opacity: tick.active ? 0.45 : 1
    }
    Label { id: amount; objectName: "RewardAmount"; y: 286; width: parent.width; height: 72; size: 54; color: glow.active ? Theme.ink : Theme.text }
    PictureView { id: tick; objectName: "Check"; anchors.horizontalCenter: parent.horizontalCenter; y: 214; width: 130; height: 130; picture: "icons/check" }
}
