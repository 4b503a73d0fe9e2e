import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

CardPanelBase {
    objectName: "CardPanel"
    anchors.fill: parent
    cardPanelParent: panelParent
    scaledPanel: scaled
    card: card
    descriptionsList: [first, second, third]
    closeButton: background

    Node {
        id: panelParent
        objectName: "Panel Parent"
        anchors.fill: parent
        active: false

        ButtonBase {
            id: background
            objectName: "Closable BG"
            anchors.fill: parent

            Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: scaled.uniformScale }
        }
        ColumnGroup {
            id: scaled
            objectName: "Descriptions"
            anchors.centerIn: parent
            spacing: 24

            UIActionCardBehaviour { id: card; width: 800 }
            Description { id: first }
            Description { id: second }
            Description { id: third }
            Label { text: "دوس في أي مكان عشان ترجع"; color: Theme.muted; size: Theme.smallSize }
        }
    }
}
