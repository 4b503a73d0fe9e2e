import QtQuick
import Marma.MatchView
import Marma.Menus
import Marma.Ui

DecksTabBase {
    id: tab

    readonly property real rowHeight: (height - 3 * rows.spacing) / 4.3

    anchors.fill: parent
    deckSlots: [first, second, third]
    openedDeck: "cosmetics/CARDBACK__DEFAULT0"
    emptyDeck: "cardparts/slot"

    ColumnGroup {
        id: rows
        width: tab.width
        sidePadding: Theme.margin
        spacing: 36
        stretch: true

        DeckSlot { id: first; objectName: "DeckSlot0"; height: tab.rowHeight }
        DeckSlot { id: second; objectName: "DeckSlot1"; height: tab.rowHeight }
        DeckSlot { id: third; objectName: "DeckSlot2"; height: tab.rowHeight }
        MenuTile {
            height: tab.rowHeight * 1.3
            targetScreenKey: "CardsGallery"
            accent: Theme.classColors.Tactical[0]
            title: "ألبوم الكروت"
            hint: "كل كروت اللعبة:\nاللي معاك واللي لسه ناقصك"

            UIActionCardBehaviour { anchors.centerIn: parent; width: 200; cardId: 100; localPosition: "-80,-10,0"; rotation: -14 }
            UIActionCardBehaviour { anchors.centerIn: parent; width: 200; cardId: 200; localPosition: "80,-10,0"; rotation: 14 }
            UIActionCardBehaviour { anchors.centerIn: parent; width: 230; cardId: 5 }
        }
    }
}
