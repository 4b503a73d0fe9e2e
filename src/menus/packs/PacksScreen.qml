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

                // In the middle of the page, not of its cell.
                ColumnGroup {
                    x: (page.width - width) / 2 - parent.x
                    spacing: Theme.gap

                    PictureView { width: 350; height: 490; picture: "cosmetics/PACK__SILVER"; opacity: 0.3 }
                    Label { title: true; size: Theme.headingSize; text: "معندكش باكات دلوقتي" }
                    UINavigationButton {
                        width: shop.width
                        height: shop.height
                        navigationButton: shop
                        targetScreenKey: "Shop"

                        Button { id: shop; text: "روح المتجر" }
                    }
                }
            }

            FlexibleGrid { id: cells; width: page.width; gridType: "Pack" }
        }
    }
}
