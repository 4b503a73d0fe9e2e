import QtQuick
import Marma.Menus
import Marma.Shell
import Marma.Ui

DeckBuildingScreenBase {
    objectName: "DeckBuildingScreen"
    anchors.fill: parent
    containsHeader: false
    fadeInTime: 0.2
    fadeOutTime: 0.2
    classGrids: [attacking, tactical, knowledge]
    cardBackGrid: backs
    deckGridController: row
    cardBackSwitch: backSwitch
    deckNameInput: name
    deckNameError: nameError
    deckSize: size
    updateDeckButton: save
    cardBackImage: back

    DeckNameInput {
        id: name
        x: 200
        y: 44
        width: parent.width - x - 32
        height: field.height
        deckNameInput: field
        editButton: edit

        TextField { id: field; objectName: "DeckNameField"; x: 156; width: parent.width - x; maxLength: 24; placeholder: "اسم الدكة" }
        IconButton { id: edit; objectName: "EditButton"; y: 4; icon: "icons/edit" }
    }
    // Makes room for itself while there is something to say.
    Label {
        id: nameError
        objectName: "DeckNameError"
        x: 40
        y: name.y + name.height + 12
        width: parent.width - x - 40
        height: 48
        size: 36
        color: Theme.bad
        align: Text.AlignRight
    }
    UINavigationButton {
        x: 40
        y: 48
        width: info.width
        height: info.height
        navigationButton: info
        targetScreenKey: "DeckBuildingInfoPanel"

        IconButton { id: info; objectName: "Info_Button_DeckBuilding"; icon: "icons/info"; tone: ButtonBase.Blue }
    }

    Workbench {
        id: bench
        y: nameError.text === "" ? 220 : nameError.y + nameError.height + 16
        height: 656
        Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        GridSlotController {
            id: row
            objectName: "DeckGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            count: 16
            columns: 8
            slotWidth: 147
        }
        DeckSizeLabel { id: size; x: parent.width - width - 36; y: 476; width: 420 }
        PictureView { id: back; objectName: "CardBackImage"; x: 630; y: 470; width: 110; height: 154 }
        DeckBuildingToggle { id: backSwitch; x: 420; y: 474 }
        Button { id: save; objectName: "UpdateDeckButton"; x: 36; y: 470; width: 350; tone: ButtonBase.Green; text: "احفظ" }
    }

    GridList {
        below: bench

        ActionCardItemContainer { id: attacking; cardType: "Attacking"; stackLimit: -1 }
        ActionCardItemContainer { id: tactical; cardType: "Tactical"; stackLimit: -1 }
        ActionCardItemContainer { id: knowledge; cardType: "Knowledge"; stackLimit: -1 }
        CosmeticItemContainer {
            id: backs
            objectName: "CardBackGrid"
            active: false
            itemsTypes: ["CARDBACK"]
            title: "اختار ضهر الكروت"
            icon: "icons/card_back"
        }
    }

    ScreenTimeAnalytics { screenName: "DeckBuilding" }
}
