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

    PictureView {
        id: picture
        anchors.fill: parent
        fit: Image.PreserveAspectCrop
        verticalAlign: half.near ? Image.AlignBottom : Image.AlignTop
        picture: "cosmetics/STADIUM_PLAYGROUND__DEFAULT0"
        sharpness: 1.05
    }
}
