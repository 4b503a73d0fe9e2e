import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// 2 x 2.8 units at scale 1.
GameCosmeticsCardBehaviourBase {
    id: card

    property real sharpness: 1.5

    sortingGroup: true
    face: face

    Flat {
        width: 500
        height: 700
        pixelsPerUnit: 250
        side: Flat.Front

        CardFace { id: face; sharpness: card.sharpness }
    }
    Sprite { objectName: "Back_Sprite"; picture: "cosmetics/CARDBACK__DEFAULT0"; pixelsPerUnit: 250; side: Flat.Back }
}
