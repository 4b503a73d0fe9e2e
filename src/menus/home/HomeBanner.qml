import QtQuick
import Marma.Economy
import Marma.Menus
import Marma.Shell
import Marma.Ui

HomeBannerBase {
    objectName: "PlayerBanner"
    implicitWidth: 720
    implicitHeight: 216
    playerName: name

    Panel { anchors.fill: parent }

    PlayerBannerView {
        id: avatar

        anchors.right: parent.right
        anchors.rightMargin: 26
        anchors.verticalCenter: parent.verticalCenter
        useCachedAvatar: true
    }

    Label { id: name; objectName: "PlayerName"; x: 36; width: avatar.x - 60; height: parent.height; size: 58 }

    UINavigationButton {
        anchors.fill: parent
        navigationButton: button
        targetScreenKey: "AvatarUpdateScreen"

        ButtonBase { id: button; objectName: "AvatarButton"; anchors.fill: parent }
    }
}
