import QtQuick
import Marma.Ui

// A picture over a name tag, for the sides of the home screen.
ButtonBase {
    id: button

    readonly property alias symbol: symbol

    implicitWidth: 168
    implicitHeight: 204
    tone: ButtonBase.Navy

    ButtonFace {
        width: parent.width
        height: 176
        colors: button.interactable ? Theme.tones[button.tone] : Theme.disabledTone
        down: button.down

        PictureView { id: symbol; x: 22; y: 14; width: 124; height: 124; picture: button.icon }
    }
    Pill {
        x: -12
        y: 144
        width: parent.width + 24
        height: 60

        Label { x: 14; width: parent.width - 2 * x; height: parent.height; size: 36; text: button.text }
    }
}
