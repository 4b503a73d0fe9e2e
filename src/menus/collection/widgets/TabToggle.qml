import QtQuick
import Marma.Menus
import Marma.Scene
import Marma.Ui

TabToggleBase {
    id: tab

    property alias text: caption.text
    property alias icon: symbol.picture

    height: 190
    activeFace: chosen
    inActiveFace: plain

    Node {
        id: plain
        objectName: "InActive"
        anchors.fill: parent

        ButtonFace { anchors.fill: parent; colors: Theme.tones[ButtonBase.Navy]; down: tab.down; glossy: false }
    }
    Node {
        id: chosen
        objectName: "Active"
        anchors.fill: parent
        opacity: tab.isOn ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 100 } }
        ButtonFace { anchors.fill: parent; down: tab.down }
    }
    PictureView { id: symbol; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 88; height: 88 }
    Label { id: caption; x: 12; y: 102; width: tab.width - 2 * x; title: true; size: 40; color: tab.isOn ? Theme.ink : Theme.text }
}
