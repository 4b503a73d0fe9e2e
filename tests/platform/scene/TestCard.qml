import QtQuick
import Marma.Scene

WorldNode {
    id: card

    property string art: "A1"
    property string pattern: "EpicAttacking"
    property real whole: 1

    sortingGroup: true

    Flat {
        objectName: "Front"
        width: 500
        height: 700
        pixelsPerUnit: 250
        side: Flat.Front

        Dissolve {
            anchors.fill: parent
            dissolveAmount: card.whole

            Image { source: Pictures.url("cardparts/pattern_" + card.pattern); mipmap: true }
            Image { x: 30; y: 36; width: 440; height: 374; source: Pictures.url("cards/" + card.art); mipmap: true }
            Image { source: Pictures.url("cardparts/description"); mipmap: true }
            Image { source: Pictures.url("cardparts/badge_Epic"); mipmap: true }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 385
                text: "هاتريك"
                color: "white"
                font { family: "Lemonada"; pixelSize: 56; bold: true }
            }
        }
    }
    Sprite { objectName: "Back"; picture: "cosmetics/CARDBACK__DEFAULT0"; pixelsPerUnit: 250; side: Flat.Back }
    Collider { width: 200; height: 280 }
}
