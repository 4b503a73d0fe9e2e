import QtQuick
import Marma.Ui
import Marma.MenusPrototypes

// Three tabs across the top of a screen.
TabManager {
    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.margin
    columns: 3
    spacing: Theme.gap
    cellSize: Qt.size(376, 140)
}
