import QtQuick
import Marma.Ui
import Marma.MenusPrototypes

ScrollingBackgroundBase {
    component Tile: PictureView { width: parent.width; height: parent.height; picture: "backdrops/menu"; fit: Image.Stretch; sharpness: 1 }

    anchors.fill: parent
    firstBackground: first
    secondBackground: second

    Tile { id: first; objectName: "First" }
    Tile { id: second; objectName: "Second"; x: width; mirror: true }
}
