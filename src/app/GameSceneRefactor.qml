import QtQuick
import Marma.MatchView
import Marma.Scene

Node {
    objectName: "GameSceneRefactor"
    anchors.fill: parent

    MatchView {}
}
