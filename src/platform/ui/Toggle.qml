import QtQuick
import Marma.Ui

// A tab or a choice: navy when off, gold when on.
ToggleBase {
    id: toggle

    property alias text: caption.text
    property alias icon: symbol.picture
    property alias size: caption.size
    readonly property alias label: caption
    readonly property var colors: !interactable ? Theme.disabledTone : Theme.tones[isOn ? ButtonBase.Gold : ButtonBase.Navy]

    implicitWidth: 340
    implicitHeight: Theme.touchSize

    ButtonFace {
        anchors.fill: parent
        colors: toggle.colors
        down: toggle.down
        glossy: toggle.isOn

        PictureView {
            id: symbol

            active: picture !== ""
            x: caption.text === "" ? (parent.width - width) / 2 : parent.width - width - 20
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height * 0.66
            height: width
        }

        Label {
            id: caption

            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: symbol.active ? symbol.width + 28 : 20
            title: true
            size: 44
            color: toggle.colors.text
        }
    }
}
