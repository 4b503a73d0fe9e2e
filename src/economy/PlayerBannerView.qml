import QtQuick
import Marma.Economy
import Marma.Ui

PlayerBannerViewBase {
    implicitWidth: 180
    implicitHeight: 180
    portrait: picture

    PictureView { id: picture; objectName: "Portrait"; anchors.fill: parent }
}
