import QtQuick
import Marma.Scene

InverseMaskBase {
    id: mask

    default property alias holes: holeLayer.data

    stencil: holeLayer
    data: [
        Item {
            id: holeLayer
            anchors.fill: parent
            enabled: false
        },
        Rectangle {
            anchors.fill: parent
            color: mask.tint
            layer.enabled: true
            layer.textureSize: Qt.size(1, 1)
            layer.effect: MaskEffect {
                stencil: holeLayer
                inverted: 1
            }
        }
    ]
}
