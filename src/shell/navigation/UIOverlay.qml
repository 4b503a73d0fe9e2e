import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Shell

UIOverlayBase {
    property alias headerContent: top.data
    property alias tabs: tabBar.tabs

    objectName: "Overlay"
    anchors.fill: parent
    header: top
    footer: bottom
    navigationBar: tabBar
    backBar: back
    initialYOffset: -290

    Node {
        id: top
        objectName: "Header"
        width: parent.width
        height: Theme.headerHeight
    }

    Node {
        id: bottom
        objectName: "Footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.footerHeight

        UINavigationBar { id: tabBar; anchors.fill: parent }
        UISubScreenBackBar { id: back; anchors.fill: parent; active: false }
    }
}
