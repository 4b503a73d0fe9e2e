import QtQuick
import Marma.MatchView
import Marma.Menus
import Marma.Ui

UICardPanelBase {
    objectName: "CardDetailsPanel"
    anchors.fill: parent
    cardPanels: [action, actionReward, cosmetic, cosmeticReward, pack]
    addToDeckButton: button
    rtlButtonText: words
    tmpButtonText: price

    ColumnGroup {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -50
        spacing: 48

        DetailedCardPanel {
            id: action
            width: keywords.width
            height: keywords.height
            active: false
            panelType: "ActionPanel"
            card: actionCard
            keyWordsParent: keywords

            ColumnGroup {
                id: keywords
                objectName: "KeyWordsParent"
                spacing: 24

                UIActionCardBehaviour { id: actionCard; width: 720 }
                Description { objectName: "Discover"; active: false }
                Description { objectName: "Condition"; active: false }
                Description { objectName: "Discard"; active: false }
                Description { objectName: "Goals"; active: false }
                Description { objectName: "Continuous"; active: false }
                Description { objectName: "Coin"; active: false }
            }
        }
        RewardCardPanel {
            id: actionReward
            panelType: "ActionRewardPanel"
            card: wonCard

            UIActionCardBehaviour { id: wonCard; anchors.bottom: parent.bottom; width: parent.width }
        }
        PanelVariant {
            id: cosmetic
            width: cosmeticCard.width
            height: cosmeticCard.height
            active: false
            panelType: "CosmeticPanel"
            card: cosmeticCard

            CosmeticCardBehaviour { id: cosmeticCard; width: 760 }
        }
        RewardCardPanel {
            id: cosmeticReward
            panelType: "CosmeticRewardPanel"
            card: wonCosmetic

            CosmeticCardBehaviour { id: wonCosmetic; anchors.bottom: parent.bottom; width: parent.width }
        }
        PanelVariant {
            id: pack
            width: packet.width
            height: packet.height + 130
            active: false
            panelType: "PackPanel"
            card: packet

            UIPack { id: packet; width: 760; Sunburst { width: 1700; z: -1 } }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: packet.height + 40; size: 54; text: "جواه 3 كروت وقطعتين إكسسوار" }
        }
        ButtonBase {
            id: button
            objectName: "AddToDeckButton"
            width: 680
            height: 176

            ButtonFace {
                anchors.fill: parent
                down: button.down

                Label { id: words; objectName: "RTLButtonText"; anchors.fill: parent; title: true; size: 62; color: Theme.ink }
                RowGroup {
                    anchors.fill: parent
                    spacing: Theme.gap

                    Label { active: price.active; title: true; size: 58; color: Theme.ink; text: "اشتري" }
                    Label { id: price; objectName: "TMPButtonText"; size: 68; color: Theme.ink; inlinePictures: true }
                }
            }
        }
    }
}
