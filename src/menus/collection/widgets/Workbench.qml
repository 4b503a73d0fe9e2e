import QtQuick
import Marma.Menus
import Marma.Ui

// The slab between a sub screen's heading and its grids, where the player's picks are laid out.
Panel {
    x: 32
    y: Theme.headerHeight + 210
    width: parent.width - 2 * x
}
