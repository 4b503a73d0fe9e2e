import QtQuick
import Marma.Ui

// Give it one child, usually a layout: `ColumnGroup { width: parent.width }` or `RowGroup { height: parent.height }`.
ScrollViewBase {
    id: view

    default property alias content: area.flickableData
    property bool horizontal: false
    // Whether the content glides on after a drag. Turn it off for pages that snap.
    property bool inertia: true

    flickable: area

    Flickable {
        id: area

        readonly property Item child: contentItem.children[0] ?? null

        anchors.fill: parent
        clip: true
        flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: view.horizontal && child ? Math.max(width, child.width) : width
        contentHeight: !view.horizontal && child ? child.height : height
        maximumFlickVelocity: view.inertia ? 9000 : 0
        flickDeceleration: 5000

        Binding {
            when: view.horizontal && area.child !== null
            target: area.child
            property: "x"
            value: area.child ? area.contentWidth - area.child.width : 0
        }
    }
}
