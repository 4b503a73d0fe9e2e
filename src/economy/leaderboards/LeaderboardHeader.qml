import QtQuick
import Marma.Scene
import Marma.Ui

// A title on a ribbon, with pictures that rise behind it.
Item {
    property alias text: heading.text
    readonly property alias label: heading
    readonly property alias images: pictures

    width: 700
    height: 150

    Node {
        id: pictures
        objectName: "ImagesParent"
        anchors.centerIn: parent

        PictureView { anchors.centerIn: parent; sharpness: 2.5 }
        PictureView { anchors.centerIn: parent; sharpness: 2.5 }
        PictureView { anchors.centerIn: parent; sharpness: 2.5 }
    }
    ButtonFace {
        anchors.fill: parent
        radius: 68

        Label { id: heading; objectName: "Title_Text"; x: 44; width: parent.width - 2 * x; height: parent.height; title: true; size: 60; color: Theme.ink }
    }
}
