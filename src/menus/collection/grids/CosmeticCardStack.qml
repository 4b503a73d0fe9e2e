import QtQuick
import Marma.MatchView
import Marma.Menus

CosmeticCardStackBase {
    scale: down ? 0.95 : 1
    cardBehaviour: card
    cardCount: marks.cardCount
    cardCountText: marks.cardCountText
    dimmedImage: marks.dimmedImage
    usedCard: marks.usedCard
    cardLock: marks.cardLock

    CosmeticCardBehaviour { id: card; width: parent.width }
    StackMarks { id: marks }
}
