import QtQuick
import Marma.MatchView
import Marma.NetMatch
import Marma.Scene
import Marma.Shell

Node {
    objectName: "GameSceneRefactor"
    anchors.fill: parent

    MatchView {}

    ServerMatchManager { id: matchOwner }

    ScreenTimeAnalytics { screenName: "Match" }
}
