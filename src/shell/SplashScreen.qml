import QtQuick
import Marma.Ui
import Marma.Shell

SplashScreenBase {
    objectName: "SplashScreen"
    anchors.fill: parent
    logo: mark

    Backdrop { quiet: true }

    ColumnGroup {
        id: mark
        objectName: "Logo"
        anchors.centerIn: parent

        PictureView { picture: "icons/ball"; width: 300; height: 300; sharpness: 2 }
        Title { text: "مرمى"; size: 220 }
    }
}
