import QtQuick
import Marma.Ui

ButtonBase {
    id: button

    property int size: Math.min(110, height * 0.36)
    property bool inlinePictures: false
    readonly property alias label: caption
    readonly property var colors: interactable ? Theme.tones[tone] : Theme.disabledTone

    implicitWidth: 520
    implicitHeight: 156

    ButtonFace {
        anchors.fill: parent
        colors: button.colors
        down: button.down

        Label {
            id: caption

            anchors.fill: parent
            anchors.leftMargin: symbol.active ? symbol.x + symbol.width + 12 : Theme.gap
            anchors.rightMargin: button.width > 3 * button.height ? anchors.leftMargin : Theme.gap
            text: button.text
            title: true
            size: button.size
            color: button.colors.text
            inlinePictures: button.inlinePictures
        }

        PictureView {
            id: symbol

            active: button.icon !== ""
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height * 0.6
            height: width
            picture: button.icon
            opacity: button.interactable ? 1 : 0.5
        }
    }
}
