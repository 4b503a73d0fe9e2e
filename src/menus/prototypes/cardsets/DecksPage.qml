import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView
import Marma.MenusPrototypes

DecksScreen {
    id: page

    required property GameManager gameManager

    component SetTile: DeckButton { width: 300; height: 300; scale: down ? 0.94 : 1 }
    component SetCards: GridGroup {
        readonly property bool showsCards: active && children.length > 0

        x: 40
        y: 30
        width: 880
        columns: 6
        spacing: 12
        alignment: Qt.AlignTop | Qt.AlignRight
    }

    objectName: "Decks"
    anchors.fill: parent
    screenName: "Decks"
    cardsContainer: collection
    decksContainer: sets
    selectedDeck: openSet
    deckCardPlaceHolder: back
    deckCardsContainers: [cards0, cards1, cards2]

    FadeGroup {
        id: sets
        width: parent.width
        height: 390

        ScrollView {
            anchors.fill: parent
            horizontal: true

            RowGroup {
                width: page.width
                height: parent.height
                spacing: 70

                SetTile { objectName: "Set0"; setId: 0 }
                SetTile { objectName: "Set1"; setId: 1 }
                SetTile { objectName: "Set2"; setId: 2 }
            }
        }
    }
    FadeGroup {
        id: openSet
        width: parent.width
        height: 650

        DeckInteractable {
            objectName: "OpenSet"
            x: 24
            y: 10
            width: 912
            height: 628
            gameManager: page.gameManager

            Panel { anchors.fill: parent; borderColor: Theme.gold }
            Label {
                anchors.centerIn: parent
                text: "دوس على كارت واسحبه هنا"
                color: Theme.muted
                active: !cards0.showsCards && !cards1.showsCards && !cards2.showsCards
            }
        }
        SetCards { id: cards0 }
        SetCards { id: cards1 }
        SetCards { id: cards2 }
        ButtonBase {
            id: back
            objectName: "CloseSet"
            x: parent.width - width - 24
            y: 10
            width: 300
            height: 300

            CardSetObject { id: openSetTile }
            PictureView { x: 105; y: 330; width: 90; height: 90; picture: "icons/back" }
        }
    }
    Item {
        id: room
        anchors { fill: parent; topMargin: 410 }

        Node {
            id: collection
            anchors.centerIn: parent
            width: room.width
            height: room.height

            ScrollView {
                id: collectionScroll
                anchors.fill: parent

                GridGroup { width: parent.width; columns: 3; spacing: 50; padding: 40 }
            }
            Rectangle { width: parent.width; height: Theme.border; color: Theme.outline }
        }
    }
    CardInterfaceController {
        cardInterfaceInteractable: dragCopy
        collectionScrollRect: collectionScroll

        CardInterfaceInteractable {
            id: dragCopy
            objectName: "DragCopy"
            width: 350
            height: 490
            active: false
            tile: tile

            HomeCardTile { id: tile; anchors.centerIn: parent; scale: 1.4 }
        }
    }
    CardSetsView { gameManager: page.gameManager; decksScreen: page; openSetTile: openSetTile }
}
