import QtQuick
import Marma.NetMatch
import Marma.Scene
import Marma.TestGame

Node {
    anchors.fill: parent

    ScriptedMatchView {}
    ServerMatchManager {}
}
