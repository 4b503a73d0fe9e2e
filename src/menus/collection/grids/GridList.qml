import QtQuick
import Marma.Menus
import Marma.Ui

// Scrolls a screen's grids, from `below` down to the footer.
ScrollView {
    id: list

    default property alias grids: column.data
    required property Item below

    y: below.y + below.height + Theme.gap
    width: parent.width
    height: parent.height - y - Theme.footerHeight
    content: ColumnGroup { id: column; width: list.width; bottomPadding: Theme.gap }
}
