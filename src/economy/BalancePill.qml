import QtQuick
import Marma.Economy
import Marma.Ui

// A balance in the header: the amount in a capsule, with its picture over the right end.
Pill {
    id: pill

    property alias icon: symbol.picture
    property real leftRoom: 22
    readonly property alias label: amount

    anchors.verticalCenter: parent.verticalCenter
    width: parent.width
    height: 100

    Label {
        id: amount

        objectName: "Balance"
        anchors.fill: parent
        anchors.leftMargin: pill.leftRoom
        anchors.rightMargin: symbol.width + 12
        leftToRight: true
        size: 46
    }

    PictureView {
        id: symbol

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 88
        height: 88
    }
}
