import QtQuick
import Marma.MatchView
import Marma.Menus
import Marma.Ui

PackStackBase {
    scale: down ? 0.95 : 1
    cardBehaviour: pack
    cardCount: marks.cardCount
    cardCountText: marks.cardCountText
    packName: name

    UIPack { id: pack; width: parent.width }
    StackMarks { id: marks }
    Label { id: name; y: pack.height; width: parent.width; height: parent.height - y; title: true }
}
