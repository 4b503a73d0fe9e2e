import QtQuick
import Marma.Ui

SliderBase {
    id: bar

    property int tone: ButtonBase.Gold

    implicitWidth: 700
    implicitHeight: 52
    enabled: false

    Pill { anchors.fill: parent }

    Rectangle {
        readonly property real rim: Math.min(9, bar.height * 0.16)

        visible: bar.share > 0
        x: bar.width - rim - width
        y: rim
        width: height + (bar.width - 2 * rim - height) * bar.share
        height: bar.height - 2 * rim
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.tones[bar.tone].top }
            GradientStop { position: 1; color: Theme.tones[bar.tone].bottom }
        }
    }
}
