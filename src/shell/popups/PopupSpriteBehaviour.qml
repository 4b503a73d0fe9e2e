import QtQuick
import Marma.Ui
import Marma.Shell

PopupSpriteBehaviourBase {
    objectName: "Sprite"
    active: false
    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight
    popupImage: picture

    PictureView {
        id: picture
        anchors.fill: parent
    }
}
