import QtQuick
import Marma.Scene

// Shows its children only inside a picture's shape, or else inside a rounded rectangle.
Node {
    id: mask

    property string picture
    property real radius: 0

    layer.enabled: true
    layer.smooth: true
    layer.mipmap: true
    layer.effect: MaskEffect { stencil: outline }

    Rectangle {
        id: outline
        anchors.fill: parent
        radius: mask.radius
        color: mask.picture === "" ? "white" : "transparent"

        Image {
            anchors.fill: parent
            source: Pictures.url(mask.picture)
            sourceSize: Qt.size(width, height)
        }
    }
}
