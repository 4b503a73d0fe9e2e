import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

CardSetObjectBase {
    width: 300
    height: 300
    setImage: picture

    Panel { anchors.fill: parent }
    PictureView { id: picture; anchors { fill: parent; margins: 44 } }
}
