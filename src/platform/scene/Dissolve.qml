import QtQuick
import Marma.Scene

DissolveBase {
    id: dissolve

    property color edge: "#ffb030"

    // What has burnt away keeps no texture.
    opacity: dissolveAmount > 0 ? 1 : 0
    layer.enabled: dissolveAmount > 0 && dissolveAmount < 1
    layer.smooth: true
    layer.mipmap: true
    layer.effect: DissolveEffect {
        amount: dissolve.dissolveAmount
        edge: dissolve.edge
    }
}
