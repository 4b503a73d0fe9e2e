import QtQuick
import Marma.Menus
import Marma.Scene
import Marma.Ui

// A grid under a heading, and what to say while it is empty.
ColumnGroup {
    id: section

    property string title
    property string icon
    // Gives the section that card class's heading.
    property string cardClass
    property string whenEmpty: "مفيش حاجة هنا لسه"
    property alias gridType: cells.gridType
    readonly property alias grid: cells
    readonly property var classNames: ({ Attacking: "هجوم", Tactical: "تكتيك", Knowledge: "معرفة" })

    width: parent.width

    Node {
        width: section.width
        height: 108

        PictureView {
            id: symbol
            x: parent.width - width - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 76
            height: 76
            picture: section.cardClass in section.classNames ? "icons/class_" + section.cardClass : section.icon
        }
        Label {
            id: heading
            x: symbol.x - width - 20
            anchors.verticalCenter: parent.verticalCenter
            title: true
            text: section.classNames[section.cardClass] ?? section.title
        }
        Rectangle {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: heading.x - x - Theme.gap
            height: Theme.border
            color: Theme.outline
        }
    }
    Label {
        active: cells.children.length === 0
        width: section.width - 2 * Theme.margin
        height: 130
        size: 42
        color: Theme.muted
        text: section.whenEmpty
    }
    FlexibleGrid { id: cells; width: section.width; alignment: Qt.AlignRight | Qt.AlignTop }
}
