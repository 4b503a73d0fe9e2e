import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

UIPackBase {
    width: 300
    height: width * 1.4
    portrait: portrait

    PictureView { id: portrait; objectName: "Portrait"; anchors.fill: parent }
}
