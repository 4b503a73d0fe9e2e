import QtQuick
import Marma.Menus
import Marma.Scene
import Marma.Ui

// Its child is the card's view, which has a scale of 0.86 so that five fit.
CardPackInteractableBase {
    id: holder

    readonly property color shine: Theme.rarityColors[rarity]

    objectName: "PackCard"
    sortingGroup: true
    collider: touch
    sparks: sparks

    Sprite { sortingOrder: -1; picture: "fx/card_glow"; pixelsPerUnit: 280; tint: holder.shine; opacity: holder.rarity === "Common" ? 0.45 : 1 }
    Flat {
        sortingOrder: -1
        width: 430
        height: 600
        pixelsPerUnit: 250

        Particles {
            id: sparks
            anchors.fill: parent
            autoPlay: false
            picture: "fx/star"
            tint: holder.shine
            burst: ({ Common: 12, Rare: 30, Epic: 70 })[holder.rarity]
            life: 0.9
            size: 90
            speed: 800
            gravity: 500
        }
    }
    Collider { id: touch; sortingOrder: 2; width: 180; height: 245 }
}
