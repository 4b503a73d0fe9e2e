import QtQuick
import Marma.MatchView
import Marma.Menus
import Marma.Ui

// One chosen item, as a card and as it looks in a match, with the button that equips it.
Workbench {
    readonly property alias card: card
    readonly property alias image: image
    readonly property alias saveButton: save
    // Names given through the card itself would make the card's own parts count as missing.
    property alias cardName: card.objectName
    property alias imageName: image.objectName

    height: 640

    CosmeticCardBehaviour { id: card; x: parent.width - width - 70; anchors.verticalCenter: parent.verticalCenter; width: 390 }
    PictureView {
        id: image
        anchors.horizontalCenter: save.horizontalCenter
        y: 50
        width: 350
        height: 350

        Sunburst { width: 520; z: -1 }
    }
    Button { id: save; objectName: "SaveButton"; x: 110; y: 444; tone: ButtonBase.Green; text: "احفظ" }
}
