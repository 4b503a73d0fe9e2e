import QtQuick
import Marma.MatchView
import Marma.Menus
import Marma.Shell
import Marma.Ui

BlueprintsToCardScreenBase {
    objectName: "BlueprintsToCardScreen"
    anchors.fill: parent
    bluePrintStackSlot: slot
    placedCard: placed
    outputCard: output
    placedCount: count
    convertButton: convert

    CollectionHeading { title: "اصنع كارت"; hint: "دوس على التصميم لحد ما تحط منه 10" }
    Workbench {
        id: bench
        height: 720

        GridSlot {
            id: slot
            objectName: "BlueprintSlot"
            x: bench.width - width - 60
            y: 20
            width: 350

            PictureView { anchors.centerIn: parent; width: 150; height: 150; picture: "icons/blueprint"; opacity: 0.4 }
            UIActionCardBehaviour { id: placed; objectName: "PlacedCard"; anchors.centerIn: parent; width: 315 }
        }
        ColumnGroup {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: slot.verticalCenter

            Label { id: count; objectName: "CountLabel"; size: 110; color: convert.interactable ? Theme.gold : Theme.text }
            Label { color: Theme.muted; text: "من 10" }
            PictureView { width: 110; height: 110; picture: "icons/forward" }
        }
        GridSlot {
            x: 60
            y: slot.y
            width: slot.width
            interactable: false

            PictureView { anchors.centerIn: parent; width: 150; height: 150; picture: "icons/question"; opacity: 0.4 }
            PictureView { anchors.centerIn: parent; width: 400; height: 530; active: convert.interactable; picture: "fx/card_glow"; tint: Theme.gold }
            UIActionCardBehaviour { id: output; objectName: "OutputCard"; anchors.centerIn: parent; width: 315 }
        }
        Button { id: convert; objectName: "ConvertButton"; anchors.horizontalCenter: parent.horizontalCenter; y: 526; text: "اصنع" }
    }
    GridList {
        below: bench

        ActionCardItemContainer {
            itemsTypes: ["BLUEPRINT"]
            stackLimit: 10
            title: "تصميماتك"
            icon: "icons/blueprint"
            whenEmpty: "معندكش تصميمات. اشتريها بالتيفو من الورشة"
        }
    }

    ScreenTimeAnalytics { screenName: "Crafting" }
}
