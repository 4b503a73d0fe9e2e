import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MenusPrototypes

TabController {
    anchors.fill: parent
    activeButton: marker
    childrenButtons: ["DecksScreen", "PacksCollectionScreen", "CosmeticsScreen"]
    buttonsPositions: [decks, packs, cosmetics]

    StandardBar {
        id: bar

        TreeTab { id: decks; screenName: "Decks"; text: "الدكة" }
        TreeTab { id: packs; screenName: "PacksCollection"; text: "الباكات" }
        TreeTab { id: cosmetics; screenName: "Cosmetics"; text: "الأشكال" }
    }
    Node {
        id: marker
        objectName: "Marker"
        y: bar.y + bar.height + 14
        width: 240
        height: 14

        Rectangle { anchors.fill: parent; radius: 7; color: Theme.gold }
    }
}
