import QtQuick
import Marma.Scene
import Marma.Ui

PictureViewBase {
    id: view

    // Image.PreserveAspectFit, Image.PreserveAspectCrop or Image.Stretch.
    property alias fit: image.fillMode
    property alias verticalAlign: image.verticalAlignment
    property alias mirror: image.mirror
    // Raise it for a picture that is scaled up a lot.
    property real sharpness: 1.5

    readonly property size natural: Pictures.size(picture)
    readonly property bool shaded: fill < 1 || !Qt.colorEqual(tint, "white")

    implicitWidth: natural.width
    implicitHeight: natural.height

    Image {
        id: image

        readonly property real across: view.width / Math.max(1, view.natural.width)
        readonly property real down: view.height / Math.max(1, view.natural.height)
        readonly property real zoom: fillMode === Image.PreserveAspectFit ? Math.min(across, down) : Math.max(across, down)

        anchors.fill: parent
        visible: !view.shaded
        antialiasing: view.antialiasing
        fillMode: Image.PreserveAspectFit
        source: view.needed && zoom > 0 ? Pictures.url(view.picture) : ""
        // In steps, so that a picture that is being resized is not painted anew for every frame.
        sourceSize.width: Math.ceil(view.natural.width * zoom * view.screenScale * view.sharpness / 16) * 16
    }

    Loader {
        anchors.centerIn: parent
        width: image.paintedWidth
        height: image.paintedHeight
        active: view.shaded && image.status === Image.Ready

        sourceComponent: ShaderEffect {
            readonly property Image source: image
            readonly property color tint: view.tint
            readonly property real fill: view.fill
            readonly property real method: view.fillMethod

            fragmentShader: "qrc:/shaders/PictureView.frag.qsb"
        }
    }
}
