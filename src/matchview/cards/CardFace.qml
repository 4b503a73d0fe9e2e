import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// Always laid out at 500 x 700; whoever holds it scales it.
CardFaceBase {
    id: face

    // The art is painted for this many times the layout's size, so that it needs no mipmaps.
    property real sharpness: 1.3 * scale
    readonly property size burningSize: Qt.size(Math.ceil(250 * sharpness), Math.ceil(350 * sharpness))
    // A cosmetic's picture fills its square, so it stands back from the frame.
    readonly property bool cosmetic: icon.picture !== ""

    width: 500
    height: 700
    patternLayer: patternLayer
    pattern: pattern
    portrait: portrait
    descriptionSprite: box
    badge: badge
    icon: icon
    title: title
    description: description

    // What is left to read the card against once its pattern has burnt away.
    Rectangle {
        anchors { fill: parent; margins: 6 }
        visible: patternLayer.dissolveAmount < 1
        radius: 40
        color: Theme.ink
        opacity: 0.8
    }
    Dissolve {
        id: patternLayer
        anchors.fill: parent
        layer.textureSize: face.burningSize
        layer.mipmap: false

        PictureView { id: pattern; objectName: "Pattern"; anchors.fill: parent; sharpness: face.sharpness; antialiasing: true }
    }
    PictureView {
        id: portrait
        objectName: "Portrait"
        anchors.horizontalCenter: parent.horizontalCenter
        y: face.cosmetic ? 62 : 36
        width: face.cosmetic ? 340 : 440
        height: face.cosmetic ? 320 : 374
        sharpness: face.sharpness
    }
    PictureView { id: box; objectName: "Description"; anchors.fill: parent; sharpness: face.sharpness }
    PictureView { id: badge; objectName: "Badge"; anchors.fill: parent; sharpness: face.sharpness; antialiasing: true }
    PictureView { id: icon; objectName: "Icon"; x: 340; y: 530; width: 100; height: 100; sharpness: face.sharpness }
    Label { id: title; objectName: "Title"; x: 54; y: 394; width: 392; height: 90; title: true; size: 49 }
    Label {
        id: description

        readonly property int lines: text.split("\n").length

        objectName: "DescriptionText"
        x: 52
        y: 496
        width: face.cosmetic ? 284 : 396
        height: 168
        size: lines > 2 ? 35 : lines > 1 ? 46 : 52
        color: box.active ? Theme.ink : Theme.text
    }
}
