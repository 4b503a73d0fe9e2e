import QtQuick
import Marma.Economy
import Marma.Ui

EndMatchMultiplyRewardsButtonBase {
    objectName: "MultiplyRewardsButton"
    implicitWidth: 560
    implicitHeight: 170
    active: false
    button: watch
    multiplierText: multiplier

    Button { id: watch; anchors.fill: parent; tone: ButtonBase.Green; icon: "icons/video_ad"; text: "ضاعف الجايزة"; size: 48 }

    Label {
        id: multiplier
        objectName: "Multiplier"
        x: parent.width - 84
        y: -84
        width: 112
        height: 112
        size: 54
        leftToRight: true
        color: Theme.ink

        Pill { z: -1; anchors.fill: parent; color: Theme.gold; border.color: Theme.ink }
    }
}
