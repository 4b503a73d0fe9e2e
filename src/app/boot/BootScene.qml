import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Shell
import Marma.App

BootLoader {
    objectName: "BootScene"
    splashScreenCanvas: canvas
    loadingBar: bar
    loadingBarText: status
    versionText: version
    tasksText: ["بنجهّز الملعب", "بنولّع الكشافات", "اللعيبة بتسخّن", "الحكم هيصفّر"]

    GlyphWarmUp {}

    SplashScreen { logo: brand }

    FadeGroup {
        id: canvas

        objectName: "SplashScreen_Canvas"
        anchors.fill: parent

        Backdrop {}

        // It grows to 1.3 times this size while the screen loads.
        Title {
            id: brand
            objectName: "Logo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.28 - height / 2
            text: "مرمى"
            size: 224
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.28 + 290
            text: "العب كارتك، جاوب صح، وسجّل"
            size: Theme.headingSize
            title: true
            shadow: Theme.ink
        }

        UILoadingBar {
            id: bar

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 480
        }

        Label {
            id: status

            objectName: "LoadingText"
            anchors { top: bar.bottom; topMargin: 56; left: bar.left; right: bar.right }
            size: Theme.headingSize
            shadow: Theme.ink
        }

        Label {
            id: version

            objectName: "VersionText"
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
            size: Theme.smallSize
            leftToRight: true
            opacity: 0.7
        }
    }
}
