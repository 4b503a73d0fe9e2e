import QtQuick
import Marma.Economy
import Marma.Ui

LeaderboardTabBase {
    id: tab
    height: Theme.touchSize
    icon: symbol
    tabText: caption

    ButtonFace {
        id: face
        anchors.fill: parent
        colors: tab.isOn ? Theme.tones[ButtonBase.Gold] : tab.interactable ? Theme.tones[ButtonBase.Navy] : Theme.disabledTone
        glossy: tab.isOn
        down: tab.down

        PictureView { id: symbol; objectName: "Icon"; x: parent.width - 92; y: 21; width: 76; height: 76; opacity: tab.interactable ? 1 : 0 }
        PictureView { anchors.fill: symbol; active: !tab.interactable; picture: "icons/lock" }
        Label { id: caption; objectName: "TabText"; x: 16; width: symbol.x - 24; height: parent.height; size: 42; color: face.colors.text }
    }
}
