import QtQuick
import Marma.Ui

// A chunky slab with a darker lip that sinks when pressed. Its children sink with it.
Item {
    id: slab

    default property alias content: face.data
    property var colors: Theme.tones[0]
    property bool down: false
    property bool glossy: true
    property real radius: Math.min(Theme.radius, height * 0.3)
    property real lip: Math.min(Theme.lip, height * 0.1)

    Rectangle {
        y: slab.lip
        width: slab.width
        height: face.height
        radius: slab.radius
        color: slab.colors.lip
    }

    Rectangle {
        id: face

        y: slab.down ? slab.lip * 0.75 : 0
        width: slab.width
        height: slab.height - slab.lip
        radius: slab.radius
        border.width: slab.glossy ? 0 : Theme.border
        border.color: Qt.lighter(slab.colors.top, 1.3)
        gradient: Gradient {
            GradientStop { position: 0; color: slab.colors.top }
            GradientStop { position: 1; color: slab.colors.bottom }
        }

        Rectangle {
            visible: slab.glossy
            x: Math.max(12, slab.radius * 0.4)
            y: 9
            width: parent.width - 2 * x
            height: parent.height * 0.32
            radius: Math.min(height / 2, slab.radius)
            color: "#2effffff"
        }
    }
}
