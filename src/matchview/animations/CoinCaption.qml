import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// Says what the toss is about, and then what came of it.
Flat {
    id: caption

    required property CoinAnimationBase coin
    readonly property bool landed: coin.localRotation.x > 0 && coin.uniformScale === 0.5
    readonly property bool heads: coin.localRotation.x % 360 !== 0

    objectName: "CoinCaption"
    width: 1000
    height: 150
    sortingOrder: 21
    active: coin.active

    Pill { anchors.fill: parent; color: Theme.ink; border { color: Theme.gold; width: 5 } }
    Label {
        anchors { fill: parent; leftMargin: 50; rightMargin: 50 }
        size: 56
        color: caption.landed ? Theme.gold : Theme.text
        text: !caption.landed ? "لو طلعت كورة، الإجابة الصح تتلغي"
            : caption.heads ? "كورة! الإجابة اتلغت" : "كوتشي! الإجابة محسوبة"
    }
}
