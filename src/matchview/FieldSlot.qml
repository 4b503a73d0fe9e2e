import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

WorldNode {
    readonly property alias frame: frame

    Flat {
        id: frame
        width: 250
        height: 350
        sortingOrder: -5

        PictureView { anchors.fill: parent; picture: "cardparts/slot" }
    }
}
