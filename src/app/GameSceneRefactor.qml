import QtQuick
import Marma.MatchView
import Marma.NetMatch
import Marma.Scene

Node {
    objectName: "GameSceneRefactor"
    anchors.fill: parent

    MatchView {}

    ServerMatchManager { id: matchOwner }
}
