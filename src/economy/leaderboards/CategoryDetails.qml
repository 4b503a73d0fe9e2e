import QtQuick
import Marma.Economy
import Marma.Ui

CategoryDetailsBase {
    implicitWidth: row.width
    implicitHeight: row.height
    categoryImage: symbol
    categoryText: name

    RowGroup {
        id: row
        spacing: 20

        PictureView { id: symbol; objectName: "CategoryImage"; width: 96; height: 96 }
        Label { id: name; objectName: "CategoryText"; size: 52 }
    }
}
