import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// Each player brings a pitch, and the half on that player's side is shown.
Flat {
    id: half

    required property bool near
    readonly property alias picture: picture

    localPosition: Qt.vector3d(0, near ? -5.7 : 5.7, 0)
    width: 1200
    height: 1140
    sortingOrder: -10

    Item {
        anchors.fill: parent
        clip: true

        PictureView {
            id: picture
            y: half.near ? -1140 : 0
            width: 1200
            height: 2280
            picture: "cosmetics/STADIUM_PLAYGROUND__DEFAULT0"
            sharpness: 1.05
        }
    }
}
