import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

CardHomeInterfaceBase {
    width: 250
    height: 350
    pattern: pattern
    portrait: portrait
    badge: badge

    PictureView { id: pattern; objectName: "Pattern"; anchors.fill: parent }
    PictureView { id: portrait; objectName: "Portrait"; x: 15; y: 18; width: 220; height: 187 }
    PictureView { id: badge; objectName: "Badge"; anchors.fill: parent }
}
