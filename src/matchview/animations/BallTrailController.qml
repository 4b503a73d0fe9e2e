import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

BallTrailControllerBase {
    id: flight

    objectName: "BallTrail"
    active: false
    trail: trail
    ball: ball
    redStartColor: Theme.gold
    redEndColor: Qt.alpha(Theme.own, 0.6)
    blueStartColor: Theme.text
    blueEndColor: Qt.alpha(Theme.opponent, 0.6)

    Trail { id: trail; sortingOrder: 30; thickness: 0.8; time: 0.35 }
    Sprite {
        id: ball
        sortingOrder: 31
        width: 128
        height: 128
        pixelsPerUnit: 128
        localRotation: Qt.vector3d(0, 0, 70 * (flight.localPosition.x + flight.localPosition.y))
    }
}
