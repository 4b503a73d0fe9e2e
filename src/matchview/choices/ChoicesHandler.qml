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

    // How far from the halfway line the options lie.
    required property real rowReach
    // How large the options are; a screen as wide as 16:9 leaves the row no room beside the avatar and the buttons.
    property real optionSize: 1
    readonly property bool isNear: captions.localPosition.y < 0
    readonly property int sign: isNear ? -1 : 1
    // The presenters lay the options level with the captions' node; this takes them on to their place.
    readonly property vector3d rowShift: Qt.vector3d(0, sign * rowReach - captions.localPosition.y, 0)
    // How far the options have grown in, from 0 to 1.
    readonly property real shown: Math.min(1, 1.2 * Math.max(card1.uniformScale, category1.uniformScale) / optionSize)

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
            opacity: handler.shown

            Flat {
                localPosition: Qt.vector3d(0, handler.sign * (4.55 + height / 200) - captions.localPosition.y, 0)
                sortingOrder: 10
                width: 1600; height: 1100

                Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.93 }
                Rectangle { y: handler.isNear ? 0 : parent.height - height; width: parent.width; height: 8; color: handler.isNear ? Theme.own : Theme.opponent }

                Item {
                    readonly property real inset: 16 + (handler.rowReach - 7.8) * 40

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: handler.isNear ? inset : parent.height - height - inset
                    width: reason.width + (originPicture.active ? origin.width + 100 : 0); height: 110
                    scale: Math.min(1, 1120 / Math.max(1, width))

                    Label {
                        id: reason
                        objectName: "Choice Reason Title"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        title: true
                        size: 54
                        color: Theme.gold
                    }
                    PictureView {
                        id: originPicture
                        anchors.verticalCenter: parent.verticalCenter
                        width: 55; height: 77

                        Label {
                            id: origin
                            objectName: "Choice Origin Title"
                            anchors { left: parent.right; leftMargin: 18; verticalCenter: parent.verticalCenter }
                            size: 46
                        }
                    }
                }
            }
        }

        CardChoicesController {
            id: cards
            objectName: "Card Choices"
            localPosition: handler.rowShift
            choiceScale: 1.35 * handler.optionSize
            incrementValue: 2.85 * handler.optionSize
            options: [card1, card2, card3]
            choiceCards: [card1.card, card2.card, card3.card]

            CardOption { id: card1; objectName: "CardOption1"; uniformScale: 0 }
            CardOption { id: card2; objectName: "CardOption2" }
            CardOption { id: card3; objectName: "CardOption3" }
        }

        GeneralChoicesController {
            id: categories
            objectName: "General Choices"
            localPosition: handler.rowShift
            choiceScale: 0.95 * handler.optionSize
            options: [category1, category2, category3]
            generalChoices: [category1.look, category2.look, category3.look]
            infoCard: large
            backSprites: ["cardparts/pattern_Default", "cosmetics/CARDBACK__DEFAULT0_opponent"]

            CategoryOption {
                id: category1
                objectName: "CategoryOption1"
                localPosition: Qt.vector3d(2.9 * handler.optionSize, 0, 0)
                uniformScale: 0
            }
            CategoryOption { id: category2; objectName: "CategoryOption2" }
            CategoryOption {
                id: category3
                objectName: "CategoryOption3"
                localPosition: Qt.vector3d(-2.9 * handler.optionSize, 0, 0)
            }

            GeneralChoice {
                id: large
                objectName: "InfoCard"
                active: false
                hasInfoButton: false
                localPosition: "0,4.2,0"
                uniformScale: 2.2
                sharpness: 3
                sortingGroup: true
                sortingOrder: 12
            }
        }
    }
}
