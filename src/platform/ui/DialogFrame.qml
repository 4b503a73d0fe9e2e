import QtQuick
import Marma.Ui

// A modal's body, with its title on a ribbon over the top edge. Content starts at `contentTop`.
Panel {
    id: dialog

    property alias title: heading.text
    property int tone: ButtonBase.Gold
    readonly property real contentTop: ribbon.visible ? 130 : Theme.margin

    implicitWidth: 1140
    implicitHeight: 1400
    radius: 64
    borderWidth: 6
    blocksTouches: true

    ButtonFace {
        id: ribbon

        visible: heading.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2
        width: dialog.width * 0.66
        height: 164
        radius: 74
        colors: Theme.tones[dialog.tone]

        Label {
            id: heading
            anchors.fill: parent
            anchors.leftMargin: 50
            anchors.rightMargin: 50
            title: true
            size: 64
            color: ribbon.colors.text
        }
    }
}
