import QtQuick
import Marma.Ui

// Fills a screen with the floodlit stadium or, behind busy content, with a quiet pattern.
PictureView {
    property bool quiet: false

    anchors.fill: parent
    picture: quiet ? "backdrops/menu" : "backdrops/stadium"
    fit: Image.PreserveAspectCrop
    sharpness: 1
}
