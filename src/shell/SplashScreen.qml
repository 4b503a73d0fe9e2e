import QtQuick
import Marma.Ui
import Marma.Shell

// The stadium before the loading screen fades in over it. The logo that grows is the loading screen's own, so that
// there is only ever one on the screen.
SplashScreenBase {
    objectName: "SplashScreen"
    anchors.fill: parent

    Backdrop {}
}
