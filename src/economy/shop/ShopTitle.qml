import QtQuick
import Marma.Economy
import Marma.Ui

ShopTitleBase {
    width: 925
    height: 130
    titleText: heading

    Title { id: heading; anchors.right: parent.right; anchors.rightMargin: 12; y: 16; size: 64 }
    Rectangle { y: 70; width: heading.x - Theme.gap; height: 6; radius: 3; color: Theme.outline }
}
