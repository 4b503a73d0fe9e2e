import QtQuick
import Marma.Menus
import Marma.Scene
import Marma.Ui

// What lies over a stack's card: its shade, its padlock, its tick and its count.
Item {
    id: marks

    readonly property alias dimmedImage: dimmed
    readonly property alias cardLock: padlock
    readonly property alias usedCard: used
    readonly property alias cardCount: badge
    readonly property alias cardCountText: count

    anchors.fill: parent

    Node {
        id: dimmed
        objectName: "DimmedImage"
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; radius: width * 0.088; color: Theme.ink; opacity: 0.6 }
    }
    PictureView {
        id: padlock
        objectName: "CardLock"
        // In the count's corner, so that the player can see what they are missing.
        x: -10
        y: -14
        width: 96
        height: 96
        picture: active ? "icons/lock" : ""
        active: false
    }
    Node {
        id: used
        objectName: "UsedCard"
        x: marks.width - width + 4
        y: -10
        width: 76
        height: 76
        active: false

        Pill { anchors.fill: parent; border.color: Theme.good }
        PictureView { anchors.centerIn: parent; width: 52; height: 52; picture: used.active ? "icons/check" : "" }
    }
    Node {
        id: badge
        objectName: "CardCount"
        x: -4
        y: -10
        width: Math.max(height, count.implicitWidth + 36)
        height: 76
        active: false

        Pill { anchors.fill: parent; border.color: Theme.gold }
        Label { id: count; objectName: "CardCountText"; anchors.centerIn: parent; size: 42; leftToRight: true }
    }
}
