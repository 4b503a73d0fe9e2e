import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

CosmeticCardBehaviourBase {
    id: card

    width: 300
    height: width * 1.4
    face: face

    CardFace { id: face; anchors.centerIn: parent; scale: Math.min(card.width / width, card.height / height) }
}
