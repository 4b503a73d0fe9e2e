import QtQuick
import Marma.Economy
import Marma.Ui

ShopTabBase {
    id: tab
    width: 236
    height: 260
    tone: ButtonBase.Navy

    ButtonFace {
        id: face
        anchors.fill: parent
        colors: tab.interactable ? Theme.tones[tab.tone] : Theme.disabledTone
        glossy: tab.tone === ButtonBase.Gold
        down: tab.down

        PictureView { x: 43; y: 16; width: 150; height: 150; picture: tab.icon; opacity: tab.interactable ? 1 : 0.4 }
        Label { x: 14; y: 164; width: parent.width - 2 * x; height: 68; size: 42; text: tab.text; color: face.colors.text }
    }
}
