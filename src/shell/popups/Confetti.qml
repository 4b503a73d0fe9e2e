import QtQuick
import Marma.Scene
import Marma.Ui

// Scraps of coloured paper that tumble down for as long as the node is active.
Node {
    id: shower

    readonly property var colors: [Theme.gold, Theme.own, Theme.opponent, Theme.mint, Theme.paper]
    property real time

    NumberAnimation on time { running: shower.visible; from: 0; to: 1; duration: 5000; loops: Animation.Infinite }

    Repeater {
        model: 30

        Rectangle {
            required property int index

            // Steps of irrational length scatter the scraps evenly.
            readonly property real fallen: (shower.time + index * 0.4142) % 1

            x: (index * 0.618 % 1) * shower.width + 50 * Math.sin(fallen * 12 + index)
            y: fallen * (shower.height + 100) - 50
            width: 20
            height: 38
            rotation: index * 47 + fallen * (index % 2 ? 900 : -720)
            color: shower.colors[index % shower.colors.length]
        }
    }
}
