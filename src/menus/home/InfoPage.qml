import QtQuick
import Marma.Scene
import Marma.Ui

Node {
    property alias picture: illustration.picture
    property alias title: heading.text
    property alias text: body.text

    width: 1120
    height: 1100

    PictureView { anchors.centerIn: illustration; width: 640; height: 640; picture: "fx/glow"; tint: Theme.opponent; opacity: 0.6; sharpness: 0.5 }
    PictureView { id: illustration; x: 320; y: 50; width: 480; height: 480 }
    Title { id: heading; x: 50; y: 570; width: 1020; height: 140; size: 72 }
    Label { id: body; x: 60; y: 730; width: 1000; height: 340; wrap: true; size: 50; verticalAlign: Text.AlignTop }
}
