import QtQuick
import Marma.Ui

// A player's goals on a slab of their colour.
Item {
    id: tile

    property bool own: false
    readonly property alias label: goals

    implicitWidth: 220
    implicitHeight: 240

    ButtonFace {
        anchors.fill: parent
        radius: 44
        glossy: false
        colors: Theme.tones[tile.own ? ButtonBase.Red : ButtonBase.Blue]

        Label { id: goals; anchors { fill: parent; leftMargin: 16; rightMargin: 16 } size: tile.height * 0.6 }
    }
}
