import QtQuick
import Marma.Ui

SliderBase {
    id: slider

    implicitWidth: 700
    implicitHeight: Theme.touchSize
    inset: handle.width / 2
    opacity: interactable ? 1 : 0.5

    Pill {
        id: track
        anchors.centerIn: parent
        width: slider.width
        height: 40
    }

    Rectangle {
        x: handle.x + handle.width / 2
        y: track.y + 6
        width: slider.width - x - 6
        height: track.height - 12
        radius: height / 2
        color: Theme.gold
    }

    ButtonFace {
        id: handle
        x: (slider.width - width) * (1 - slider.share)
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 92
        lip: 8
        radius: 42
        glossy: false
        colors: Theme.tones[ButtonBase.Paper]
        down: slider.down
    }
}
