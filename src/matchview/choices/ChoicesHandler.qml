import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

ChoicesHandlerBase {
    component CardOption: ChoiceInteractable {
        readonly property alias card: offered

        active: false
        sortingGroup: true
        sortingOrder: 11
        collider: touch
        GameActionCardBehaviour { id: offered }
        Collider { id: touch; objectName: "Touch"; width: 200; height: 280 }
    }

    component CategoryOption: ChoiceInteractable {
        readonly property alias look: offered

        active: false
        sortingGroup: true
        sortingOrder: 11
        collider: touch
        GeneralChoice { id: offered }
        Collider { id: touch; objectName: "Touch"; width: 280; height: 392 }
    }

    // How far the options have grown in, from 0 to 1.
    readonly property real shown: Math.min(1, Math.max(card1.uniformScale, category1.uniformScale))

    id: handler
    objectName: "Choices"
    cardChoicesController: cards
    generalChoicesController: categories
    choicesParent: open
    choiceReasonText: reason
    choiceOriginText: origin
    textCanvas: captions
    choiceOriginImage: originPicture
    mainCards: "cosmetics/CARDBACK__DEFAULT0"
    oppCards: "cosmetics/CARDBACK__DEFAULT0_opponent"

    WorldNode {
        id: open
        objectName: "Choice Parent"
        active: false

        // A dark band over the picker's hand, which leaves the field and the countdown in view.
        WorldNode {
            id: captions
            objectName: "Text Canvas"

            readonly property bool isNear: localPosition.y < 0

            opacity: handler.shown

            Flat {
                localPosition: Qt.vector3d(0, captions.isNear ? -1.9 : 2.5, 0)
                sortingOrder: 10
                width: 1300; height: 1400

                Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.9 }
                Rectangle { y: captions.isNear ? 0 : parent.height - height; width: parent.width; height: 8; color: captions.isNear ? Theme.own : Theme.opponent }

                Label {
                    id: reason
                    objectName: "Choice Reason Title"
                    x: 100; y: captions.isNear ? 30 : 1180
                    width: 1100; height: 110
                    title: true
                    size: 58
                    color: Theme.gold
                }
                PictureView {
                    id: originPicture
                    x: (parent.width + origin.width - width) / 2
                    y: reason.y + 112
                    width: 55; height: 77

                    Label {
                        id: origin
                        objectName: "Choice Origin Title"
                        anchors { right: parent.left; rightMargin: 18; verticalCenter: parent.verticalCenter }
                        size: 46
                    }
                }
            }
        }

        CardChoicesController {
            id: cards
            objectName: "Card Choices"
            choiceScale: 1.4
            options: [card1, card2, card3]
            choiceCards: [card1.card, card2.card, card3.card]

            CardOption { id: card1; objectName: "CardOption1"; uniformScale: 0 }
            CardOption { id: card2; objectName: "CardOption2" }
            CardOption { id: card3; objectName: "CardOption3" }
        }

        GeneralChoicesController {
            id: categories
            objectName: "General Choices"
            options: [category1, category2, category3]
            generalChoices: [category1.look, category2.look, category3.look]
            infoCard: large
            backSprites: ["cardparts/pattern_Default", "cosmetics/CARDBACK__DEFAULT0_opponent"]

            CategoryOption { id: category1; objectName: "CategoryOption1"; localPosition: "3,0,0"; uniformScale: 0 }
            CategoryOption { id: category2; objectName: "CategoryOption2" }
            CategoryOption { id: category3; objectName: "CategoryOption3"; localPosition: "-3,0,0" }

            GeneralChoice {
                id: large
                objectName: "InfoCard"
                active: false
                hasInfoButton: false
                localPosition: "0,2.6,0"
                uniformScale: 2.2
                sharpness: 3
                sortingGroup: true
                sortingOrder: 12
            }
        }
    }
}
