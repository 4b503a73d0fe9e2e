import QtQuick
import Marma.Scene
import Marma.Ui

// The navy slab that holds a banner, a row or a group of controls.
Node {
    id: panel

    property real radius: Theme.radius
    property color topColor: Theme.panelLight
    property color bottomColor: Theme.panel
    property color borderColor: Theme.outline
    property real borderWidth: Theme.border

    // Only the strip that shows is drawn.
    Rectangle {
        y: panel.height - height + 12
        width: panel.width
        height: Math.min(panel.height, 2 * panel.radius + 12)
        radius: panel.radius
        color: "#70030914"
    }

    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        border.width: panel.borderWidth
        border.color: panel.borderColor
        gradient: Gradient {
            GradientStop { position: 0; color: panel.topColor }
            GradientStop { position: 1; color: panel.bottomColor }
        }
    }
}
