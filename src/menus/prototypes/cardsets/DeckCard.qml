import QtQuick
import Marma.MatchView
import Marma.MenusPrototypes

DeckCardBase {
    objectName: "DeckCard"
    width: 134
    height: 188
    cardView: view

    UIActionCardBehaviour { id: view; width: parent.width }
}
