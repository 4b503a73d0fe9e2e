import QtQuick
import Marma.Ui
import Marma.Shell

UILoadingBarBase {
    objectName: "LoadingBar"
    implicitWidth: 940
    implicitHeight: 68
    slider: bar

    ProgressBar { id: bar; anchors.fill: parent }

    PictureView {
        x: (bar.width - bar.height) * (1 - bar.share) + (bar.height - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 116
        height: 116
        picture: "icons/ball"
        rotation: -900 * bar.share
    }
}
