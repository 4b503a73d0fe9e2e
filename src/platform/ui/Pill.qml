import QtQuick
import Marma.Ui

// The dark capsule behind a balance, a tag or a track.
Rectangle {
    implicitWidth: 280
    implicitHeight: 100
    radius: height / 2
    color: Theme.ink
    border.width: Theme.border
    border.color: Theme.outline
}
