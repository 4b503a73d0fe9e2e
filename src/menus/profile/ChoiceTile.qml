import QtQuick
import Marma.Menus
import Marma.Ui

// A large choice of a form, which holds its own picture and words.
ToggleBase {
    id: tile

    default property alias content: face.content
    readonly property var colors: Theme.tones[isOn ? ButtonBase.Gold : ButtonBase.Navy]

    ButtonFace { id: face; anchors.fill: parent; colors: tile.colors; down: tile.down; glossy: tile.isOn; radius: 40 }
}
