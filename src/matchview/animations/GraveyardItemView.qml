import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

GraveyardItemViewBase {
    id: item

    required property string cardClass
    property string caption

    height: 100
    itemText: count
    itemImage: icon

    PictureView { id: icon; x: item.width - 104; y: 6; width: 88; height: 88; picture: "icons/class_" + item.cardClass }
    Label { x: 110; width: item.width - 230; height: item.height; text: item.caption; align: Text.AlignRight }
    Label { id: count; x: 12; width: 76; height: item.height; text: "0"; size: 56; color: Theme.gold }
}
