import QtQuick
import Marma.Menus
import Marma.Shell
import Marma.Ui

CardToTifoScreenBase {
    objectName: "CardToTifoScreen"
    anchors.fill: parent
    gridController: row
    convertButton: convert
    rewardText: total
    refusal: toast

    CollectionHeading { title: "فكّك الزيادة"; hint: "اختار لحد 12 قطعة مش محتاجها، وخد بدالها تيفو" }
    Workbench {
        id: bench
        height: 740

        GridSlotController {
            id: row
            objectName: "DissolveGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            count: 12
            columns: 6
            slotWidth: 180
        }
        Pill {
            x: bench.width - width - 80
            y: 556
            width: 480
            height: 136

            RowGroup {
                anchors.fill: parent
                spacing: 20

                Label { color: Theme.muted; text: "هتاخد" }
                Label { id: total; objectName: "TifoText"; size: 68; leftToRight: true }
                PictureView { width: 92; height: 92; picture: "icons/tifo" }
            }
        }
        Button { id: convert; objectName: "ConvertButton"; x: 80; y: 548; tone: ButtonBase.Violet; text: "فكّك" }
    }
    GridList {
        objectName: "Grids"
        below: bench

        ActionCardItemContainer {
            itemsTypes: ["BLUEPRINT"]
            stackLimit: 12
            title: "التصميمات"
            icon: "icons/blueprint"
            whenEmpty: "معندكش تصميمات"
        }
        CosmeticItemContainer {
            itemsTypes: ["AVATAR_FULLAVATAR", "BALL", "EMOTE", "CARDBACK", "STADIUM_PLAYGROUND", "STADIUM_DECK", "STADIUM_GRAVEYARD"]
            excludeDefaults: true
            stackLimit: 12
            title: "الإكسسوارات"
            icon: "icons/shirt"
            whenEmpty: "معندكش إكسسوارات غير الأساسية"
        }
    }
    Soon { id: toast; anchors.horizontalCenter: parent.horizontalCenter; y: bench.y + bench.height - 20 }

    ScreenTimeAnalytics { screenName: "Dissolving" }
}
