import QtQuick
import Marma.Economy
import Marma.Menus
import Marma.Shell
import Marma.Ui

HomeBannerBase {
    objectName: "PlayerBanner"
    implicitWidth: 1236
    implicitHeight: 240
    playerName: name

    Panel { anchors.fill: parent }

    PlayerBannerView {
        id: avatar

        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        useCachedAvatar: true
    }

    // The left end stays free for the page's own buttons.
    Label {
        id: name

        objectName: "PlayerName"
        x: 400
        width: avatar.x - x - 32
        height: parent.height
        size: 62
        align: Text.AlignRight
        elides: true
    }

    UINavigationButton {
        anchors.fill: parent
        anchors.leftMargin: name.x
        navigationButton: button
        targetScreenKey: "AvatarUpdateScreen"

        ButtonBase { id: button; objectName: "AvatarButton"; anchors.fill: parent; ButtonClickAnalytics {} }
    }
}
