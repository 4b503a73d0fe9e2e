import QtQuick
import Marma.Scene

SpriteBase {
    id: sprite

    // Raise it for a sprite that is shown larger than its size in design pixels.
    property real sharpness: 1.3
    readonly property real detail: Math.min(1, sharpness * Window.width / 1284)

    implicitWidth: Pictures.size(picture).width
    implicitHeight: Pictures.size(picture).height

    Image {
        id: image
        visible: false
        source: sprite.detail > 0 ? Pictures.url(sprite.picture) : ""
        sourceSize: Qt.size(Math.ceil(sprite.width * sprite.detail), Math.ceil(sprite.height * sprite.detail))
        mipmap: true
    }

    DissolveEffect {
        anchors.fill: parent
        visible: sprite.picture !== ""
        source: image
        tint: sprite.tint
        amount: sprite.dissolveAmount
    }
}
