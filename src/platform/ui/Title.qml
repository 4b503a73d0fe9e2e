import QtQuick
import Marma.Ui

// A heading in gold display letters.
Label {
    title: true
    size: Theme.titleSize
    color: Theme.gold
    shadow: Theme.goldDark
}
