import QtQuick
import Marma.Desktop
import Marma.Ui

PlaceholderAdBase {
    objectName: "PlaceholderAd"
    anchors.fill: parent
    blocksTouches: true
    progress: bar
    closeButton: close
    finishButton: finish

    Backdrop { quiet: true }
    IconButton { id: close; objectName: "CloseAdButton"; x: Theme.margin; y: Theme.margin; icon: "icons/close" }

    ColumnGroup {
        anchors.centerIn: parent
        spacing: 56

        PictureView { width: 460; height: 460; picture: "icons/video_ad" }
        Title { text: "إعلان تجريبي"; size: 110 }
        Label {
            width: 1040
            wrap: true
            size: 52
            color: Theme.muted
            text: "مفيش إعلانات حقيقية على الكمبيوتر.\nاستنى الشريط يكمّل وخد جايزتك."
        }
        ProgressBar { id: bar; width: 900; height: 64; tone: ButtonBase.Green }
        Button { id: finish; objectName: "FinishAdButton"; width: 700; height: 180; text: "خد الجايزة"; interactable: false }
    }
}
