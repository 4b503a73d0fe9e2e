import QtQuick
import Marma.Scene

// The dark sheet of a coach mark. Its children are its holes.
InverseMask {
    anchors.fill: parent
    opacity: 0.68
}
