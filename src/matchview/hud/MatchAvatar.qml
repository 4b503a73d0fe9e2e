import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// The picture sits at the edge that the avatar leaves by, with the name beside it.
MatchAvatarBase {
    id: avatar

    readonly property bool onLeft: animationDirection === MatchAvatarBase.Left

    width: 600; height: 200
    opacity: 1 - Math.abs(localPosition.x) / 250
    avatarImage: picture
    playerName: name

    // Tucked under the picture.
    Pill {
        objectName: "NamePill"
        x: avatar.onLeft ? 110 : avatar.width - 110 - width
        y: avatar.onLeft ? avatar.height - height : 0
        width: name.width + 116; height: 68
        visible: name.text !== ""
        border.width: 0

        Label {
            id: name
            objectName: "PlayerNameText"
            x: avatar.onLeft ? 88 : 28
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 380)
            size: 40
            elides: true
        }
    }
    PictureView { id: picture; objectName: "Avatar"; x: avatar.onLeft ? 0 : avatar.width - width; width: 200; height: 200 }
}
