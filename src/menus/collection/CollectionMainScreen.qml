import QtQuick
import Marma.Menus
import Marma.Scene
import Marma.Shell
import Marma.Ui

CollectionMainScreenBase {
    id: screen

    property alias cardPanel: packs.cardPanel

    objectName: "Collection"
    anchors.fill: parent

    TabsController {
        anchors.fill: parent
        tabsToggleGroup: tabs
        contents: [decks, looks, packs, workshop]

        ToggleGroup {
            id: tabs
            objectName: "TabsGroup"
            x: Theme.margin
            y: Theme.headerHeight
            width: parent.width - 2 * x
            height: 190

            RowGroup {
                anchors.fill: parent
                spacing: 20
                stretch: true

                TabToggle { objectName: "DecksToggle"; icon: "icons/deck"; text: "الدكك" }
                TabToggle { objectName: "LooksToggle"; icon: "icons/shirt"; text: "الطقم" }
                TabToggle { objectName: "PacksToggle"; icon: "icons/pack"; text: "الباكات" }
                TabToggle { objectName: "WorkshopToggle"; icon: "icons/craft"; text: "الورشة" }
            }
        }

        Node {
            objectName: "ContentsGroup"
            anchors { fill: parent; topMargin: tabs.y + tabs.height + 44; bottomMargin: Theme.footerHeight + 70 }

            DecksTab { id: decks; active: false }
            LooksTab { id: looks; active: false }
            PacksScreen { id: packs; active: false }
            WorkshopTab { id: workshop; active: false }
        }
    }

    ScreenTimeAnalytics { screenName: "Collection" }
}
