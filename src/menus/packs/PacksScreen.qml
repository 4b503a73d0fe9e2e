import QtQuick
import Marma.Menus
import Marma.Scene
import Marma.Shell
import Marma.Ui

PacksScreenBase {
    id: page

    anchors.fill: parent

    Label { id: hint; width: page.width; size: 42; color: Theme.muted; text: "كل باكو جواه 3 كروت وقطعتين إكسسوار" }
    ScrollView {
        anchors { fill: parent; topMargin: hint.height + Theme.gap; bottomMargin: -40 }

        PackItemContainer {
            objectName: "PacksGrid"
            width: page.width
            height: cells.height
            autoFill: true
            grid: cells
            emptyPackTemplate: Node {
                objectName: "NoPacks"

                PictureView { id: ghost; width: parent.width; height: width * 1.15; picture: "cosmetics/PACK__SILVER"; opacity: 0.25 }
                Label { anchors.centerIn: ghost; title: true; text: "مفيش باكات" }
                UINavigationButton {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: shop.height
                    navigationButton: shop
                    targetScreenKey: "Shop"

                    Button { id: shop; width: parent.width; text: "روح المتجر" }
                }
            }

            FlexibleGrid { id: cells; width: page.width; gridType: "Pack" }
        }
    }
}
