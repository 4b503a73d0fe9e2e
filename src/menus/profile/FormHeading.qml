import QtQuick
import Marma.Menus
import Marma.Ui

Label {
    width: parent.width
    height: 84
    align: Text.AlignRight
    color: Theme.muted
}
