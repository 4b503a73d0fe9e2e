import QtQuick
import Marma.Economy
import Marma.Scene
import Marma.Ui

// Upright, the price is under the gift; on its side, it is to the left of the gifts.
ShopItemViewBase {
    id: tile

    readonly property bool wide: width > height

    purchaseButtons: [first, second]
    frameButton: frame
    giftsContainer: gifts
    giftTemplate: ShopGiftView { height: tile.wide ? 330 : 390 }
    offerImage: banner
    offerLabels: [offer]

    component PriceButton: Button {
        active: false
        height: Theme.touchSize
        tone: ButtonBase.Paper
        size: 46
        inlinePictures: true
        label.title: false
        label.anchors.leftMargin: 12
        label.anchors.rightMargin: 12
    }

    ButtonBase {
        id: frame
        objectName: "Frame"
        anchors.fill: parent

        Panel {
            anchors.fill: parent
            topColor: tile.wide ? Theme.classColors.Tactical[1] : Theme.tones[ButtonBase.Blue].lip
            borderColor: banner.active || frame.down ? Theme.gold : Theme.outline
        }
    }
    RowGroup {
        id: gifts
        x: tile.wide ? prices.x + prices.width : 20
        y: tile.wide ? 84 : 44
        width: tile.width - x - 20
        stretch: true
    }
    RowGroup {
        id: prices
        x: 20
        y: tile.wide ? (tile.height - height) / 2 : tile.height - height - 20
        width: tile.wide ? 280 : tile.width - 40
        spacing: 12
        stretch: true

        PriceButton { id: first }
        PriceButton { id: second }
    }
    Node {
        id: banner
        objectName: "OfferBanner"
        x: tile.width - width + 8
        y: -14
        width: offer.width + 56
        height: 80

        Pill { anchors.fill: parent; color: Theme.own; border.color: Theme.paper }
        Label { id: offer; anchors.centerIn: parent; title: true; size: Theme.smallSize }
    }
}
