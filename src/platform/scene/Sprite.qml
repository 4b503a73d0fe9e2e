import QtQuick
import Marma.Scene

SpriteBase {
    id: sprite

    implicitWidth: Pictures.size(picture).width
    implicitHeight: Pictures.size(picture).height

    Image {
        id: image
        visible: false
        source: Pictures.url(sprite.picture)
        sourceSize: Qt.size(sprite.width, sprite.height)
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
