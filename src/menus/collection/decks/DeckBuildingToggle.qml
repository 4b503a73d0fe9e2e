import QtQuick
import Marma.Menus
import Marma.Scene
import Marma.Ui

DeckBuildingToggleBase {
    id: toggle

    objectName: "CardBackSwitch"
    width: 190
    height: 156
    sliderIcon: knob
    iconImage: symbol
    frontSprite: "icons/deck"
    backSprite: "icons/card_back"

    Pill { y: 8; width: toggle.width; height: 88; color: toggle.isOn ? Theme.goldDark : Theme.ink }
    Node {
        id: knob
        objectName: "SliderIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 104
        localPosition: "-35,0,0"

        Pill { anchors.fill: parent; color: Theme.paper }
        PictureView { id: symbol; objectName: "IconImage"; anchors.centerIn: parent; width: 76; height: 76; picture: "icons/deck" }
    }
    Label { y: 104; width: toggle.width; size: 34; color: Theme.muted; text: "ضهر الكروت" }
}
