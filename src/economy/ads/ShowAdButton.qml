import QtQuick
import Marma.Economy
import Marma.Ui

ShowAdButtonBase {
    implicitWidth: shortcut.width
    implicitHeight: shortcut.height
    button: shortcut
    titleImage: shortcut.symbol
    rewardImage: coin
    confettiImage: sparkle
    label: amount

    ShortcutButton {
        id: shortcut
        objectName: "AdButton"
        icon: "icons/video_ad"
        text: interactable ? "" : "بعدين"
        tone: ButtonBase.Green
    }
    PictureView { id: sparkle; x: -22; y: -22; width: 76; height: 76; picture: "fx/spark"; tint: Theme.gold }
    PictureView { id: coin; x: 108; y: 147; width: 54; height: 54; picture: "icons/coin" }
    Label { id: amount; objectName: "AdReward"; x: 8; y: 144; width: 100; height: 60; size: 38; leftToRight: true }
}
