import QtQuick
import Marma.NetMatch
import Marma.Scene

Node {
    anchors.fill: parent

    ScriptedMatchView {}
    ServerMatchManager {}
}
