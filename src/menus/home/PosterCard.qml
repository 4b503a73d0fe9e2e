import QtQuick
import Marma.Menus
import Marma.Ui

// A card that is only for show: it stands for nothing in the catalogue.
Item {
    id: card

    property string cardClass
    property string rarity
    property alias portrait: art.picture
    property alias title: name.text
    property alias description: words.text
    property alias descriptionSize: words.size

    width: 500
    height: 700

    PictureView { anchors.fill: parent; picture: "cardparts/pattern_" + card.rarity + card.cardClass }
    PictureView { id: art; x: 30; y: 36; width: 440; height: 374 }
    PictureView { anchors.fill: parent; picture: "cardparts/description" }
    PictureView { anchors.fill: parent; picture: "cardparts/badge_" + card.rarity }
    Label { id: name; x: 50; y: 400; width: 400; height: 90; title: true; size: 54 }
    Label { id: words; x: 56; y: 500; width: 388; height: 160; wrap: true; size: 46; color: Theme.ink }
}
