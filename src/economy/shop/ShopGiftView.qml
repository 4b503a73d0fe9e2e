import QtQuick
import Marma.Economy
import Marma.Ui

ShopGiftViewBase {
    id: gift

    property color glow: Theme.gold

    iconImage: icon
    effectImage: effect
    amountText: amount
    nameText: name

    PictureView { id: effect; anchors.centerIn: icon; width: icon.height * 1.35; height: width; tint: gift.glow; opacity: 0.55 }
    PictureView { id: icon; width: parent.width; height: parent.height - 124 }
    Label {
        id: amount
        objectName: "Amount"
        anchors.top: icon.bottom
        width: parent.width
        height: 72
        size: 60
        leftToRight: true
        shadow: Theme.ink
    }
    Label { id: name; anchors.top: amount.bottom; width: parent.width; height: 52; size: Theme.smallSize; color: Theme.paper }
}
