import QtQuick
import Marma.Scene

DissolveBase {
    id: dissolve

    property color edge: "#ffb030"

    layer.enabled: dissolveAmount < 1
    layer.smooth: true
    layer.mipmap: true
    layer.effect: DissolveEffect {
        amount: dissolve.dissolveAmount
        edge: dissolve.edge
    }
}
