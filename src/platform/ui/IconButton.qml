import QtQuick
import Marma.Ui

ButtonBase {
    id: button

    property bool round: true
    property real iconShare: 0.56

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    tone: ButtonBase.Navy

    ButtonFace {
        width: button.width
        height: button.height + lip / 2
        lip: 10
        radius: button.round ? width / 2 : width * 0.28
        colors: button.interactable ? Theme.tones[button.tone] : Theme.disabledTone
        down: button.down
        glossy: !button.round

        PictureView {
            anchors.centerIn: parent
            width: button.width * button.iconShare
            height: width
            picture: button.icon
            opacity: button.interactable ? 1 : 0.5
        }
    }
}
