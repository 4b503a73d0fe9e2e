import QtQuick
import Marma.Menus
import Marma.Ui

GridSlotControllerBase {
    id: row

    required property int count
    property int columns: count
    property real slotWidth

    width: cells.width
    height: cells.height

    GridGroup {
        id: cells
        columns: row.columns
        cellSize: Qt.size(row.slotWidth, row.slotWidth * 1.4)

        Repeater { model: row.count; GridSlot {} }
    }
}
