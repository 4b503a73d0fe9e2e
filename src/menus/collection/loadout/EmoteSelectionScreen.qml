import QtQuick
import Marma.Menus
import Marma.Ui

EmoteSelectionScreenBase {
    objectName: "EmoteSelectionScreen"
    anchors.fill: parent
    fadeInTime: 0.2
    saveButton: save
    itemsContainer: emotes
    slotsController: row

    CollectionHeading { title: "الإيموجي"; hint: "معاك 3 خانات. دوس على واحد فوق عشان تفضّي مكانه" }
    Workbench {
        id: bench
        height: 680

        GridSlotController { id: row; objectName: "EmoteSlots"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; count: 3; slotWidth: 320 }
        Button { id: save; objectName: "SaveButton"; anchors.horizontalCenter: parent.horizontalCenter; y: 486; tone: ButtonBase.Green; text: "احفظ" }
    }
    GridList {
        below: bench

        CosmeticItemContainer { id: emotes; objectName: "EmotesGrid"; itemsTypes: ["EMOTE"]; title: "اللي معاك"; icon: "icons/emote" }
    }
}
