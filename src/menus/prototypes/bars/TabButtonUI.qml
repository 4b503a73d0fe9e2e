import QtQuick
import Marma.Ui
import Marma.MenusPrototypes

TabButtonUIBase {
    property alias text: tab.text

    width: 380
    height: 140
    button: tab
    lockImage: lock

    Button { id: tab; anchors.fill: parent; tone: ButtonBase.Blue }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 14 }
        width: 240
        height: 14
        radius: 7
        color: Theme.gold
        visible: !tab.interactable && !lock.active
    }
    PictureView { id: lock; objectName: "Lock"; x: -10; y: -30; width: 90; height: 90; picture: "icons/lock" }
}
