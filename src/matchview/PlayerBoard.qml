import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// One side of the board. Its origin is the centre spot.
PlayerWorldViewRefs {
    id: board

    required property bool near
    // How far the slots and the middle of the hand lie from the halfway line.
    required property real fieldReach
    required property real handReach
    readonly property int sign: near ? -1 : 1

    deckTransform: deck
    graveYardTransform: graveyardPlace
    handTransform: hand
    handControlPoints: [handStart, handMiddle, handEnd]
    drawPausePosition: drawPause
    preDiscardTransform: preDiscard
    deckContainer: deckPicture
    graveyard: graveyardPicture
    fieldController: field
    actionTimer: timer

    ActionsTimer { id: timer; isMainPlayer: board.near }

    // The drop zone reaches five units from here. A held card jumps to the finger, so even the top edge of the hand must
    // stay out of it, or a slow tap there would play the card.
    FieldController {
        id: field

        readonly property real reach: Math.min(1.2, board.handReach - 7.75)

        objectName: "Field"
        localPosition: Qt.vector3d(0, board.sign * reach, 0)
        fieldTransforms: [played, aside, continuous]
        cardSlots: [played.frame, aside.frame, continuous.frame]

        FieldSlot { id: played; objectName: "Slot0"; localPosition: Qt.vector3d(0, board.sign * (board.fieldReach - field.reach), 0) }
        FieldSlot { id: aside; objectName: "Slot1"; localPosition: played.localPosition.plus(Qt.vector3d(-2.7, 0, 0)) }
        FieldSlot { id: continuous; objectName: "Slot2"; localPosition: played.localPosition.plus(Qt.vector3d(2.7, 0, 0)) }
    }

    // The deck and the graveyard wait ten units off stage.
    WorldNode {
        localPosition: Qt.vector3d(15.05, board.sign * 3.7, 0)

        Flat {
            width: 170
            height: 215
            sortingOrder: -3

            PictureView { id: deckPicture; anchors.fill: parent }
        }
        WorldNode { id: deck; objectName: "Deck"; localPosition: "-0.15,0,0"; uniformScale: 0.58 }
    }
    Flat {
        id: graveyardPlace
        localPosition: Qt.vector3d(-15.05, board.sign * 3.7, 0)
        width: 170
        height: 215
        sortingOrder: -3

        PictureView { id: graveyardPicture; anchors.fill: parent }
    }

    WorldNode {
        id: hand
        objectName: "Hand"
        localPosition: Qt.vector3d(0, board.sign * board.handReach, -0.2)

        WorldNode { id: handStart; localPosition: Qt.vector3d(-5, board.sign * 0.3, 0) }
        WorldNode { id: handMiddle; localPosition: Qt.vector3d(0, -board.sign * 0.3, 0) }
        WorldNode { id: handEnd; localPosition: Qt.vector3d(5, board.sign * 0.3, 0) }
    }
    // The own cards come close enough to be read.
    WorldNode { id: drawPause; localPosition: board.near ? "0.9,-2,-9" : "1.6,4.8,-2" }
    WorldNode { id: preDiscard; localPosition: Qt.vector3d(-1, board.sign * 2, -9) }
}
