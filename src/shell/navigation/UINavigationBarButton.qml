import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Shell

UINavigationBarButtonBase {
    id: tab

    property string icon
    property alias text: caption.text

    objectName: targetScreenKey + "Tab"
    height: Theme.footerHeight
    navigationButton: toggle
    iconsParent: icons
    notSelectedIcon: resting
    selectedIcon: lit
    buttonText: caption
    selectMoveYAmount: 14

    ToggleBase {
        id: toggle
        anchors.fill: parent

        ButtonClickAnalytics { type: ButtonClickAnalytics.Toggle; buttonName: tab.objectName }
    }

    Node {
        id: icons
        objectName: "IconsParent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        width: 120
        height: 120

        PictureView { id: resting; objectName: "NotSelectedIcon"; anchors.fill: parent; picture: tab.icon; opacity: 0.85 }
        PictureView { id: lit; objectName: "SelectedIcon"; anchors.fill: parent; picture: tab.icon; opacity: 0 }
    }

    Label {
        id: caption
        objectName: "ButtonText"
        x: 20
        y: 152
        width: parent.width - 40
        size: 44
        color: toggle.isOn ? Theme.gold : Theme.muted
    }
}
