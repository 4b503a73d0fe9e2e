import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// 2 x 2.8 units at scale 1.
GameActionCardBehaviourBase {
    id: card

    // Raise it where the card is shown much larger than in a match.
    property real sharpness: 1

    objectName: "Card"
    sortingGroup: true
    look: look
    front: front
    face: face
    cardBack: back
    cardOutline: outline
    cardLock: lock
    burnMask: burn
    animator: animator
    interactable: interactable

    // A playable card hops with it when the player is asked for a card.
    WorldNode {
        id: look
        uniformScale: 9

        Flat {
            width: 500
            height: 700
            pixelsPerUnit: 250 * 9
            side: Flat.Front

            PictureView {
                id: outline
                objectName: "CardOutline"
                anchors.centerIn: parent
                picture: "fx/card_glow"
                sharpness: 0.6
                active: false
            }
            Dissolve {
                id: front
                objectName: "Front_Sprite"
                anchors.fill: parent
                layer.textureSize: face.burningSize
                layer.mipmap: false

                CardFace { id: face; sharpness: card.sharpness }
            }
            Node {
                id: lock
                objectName: "CardLock"
                anchors.fill: parent
                active: false

                Rectangle { anchors.fill: parent; radius: 44; color: Theme.ink; opacity: 0.5 }
                PictureView { x: 40; y: 40; width: 190; height: 190; picture: "icons/lock"; sharpness: 1 }
            }
            Node {
                id: burn
                objectName: "Burn Mask"
                anchors.fill: parent
                active: false

                Particles {
                    anchors { fill: parent; margins: 40 }
                    opacity: Math.min(1, 4 * (1 - discard.progress))
                    picture: "fx/spark"
                    colors: ["#ffe27a", "#ffb030", "#ff6a2b"]
                    burst: 10
                    rate: 40
                    life: 0.6
                    size: 90
                    spread: 30
                }
            }
        }
        Flat {
            width: 500
            height: 700
            pixelsPerUnit: 250 * 9
            side: Flat.Back

            PictureView {
                id: back
                objectName: "Back_Sprite"
                anchors.fill: parent
                sharpness: 0.8 * card.sharpness
                antialiasing: true
            }
        }
    }
    GameCardInteractable { id: interactable; width: 200; height: 280 }
    Animator { id: animator; clips: [Clip { id: discard; name: "Discard_Animation"; length: 0.8 }] }
}
