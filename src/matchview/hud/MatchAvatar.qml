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

    PictureView { id: picture; objectName: "Avatar"; x: avatar.onLeft ? 0 : avatar.width - width; width: 200; height: 200 }
    Label {
        id: name
        objectName: "PlayerNameText"
        x: avatar.onLeft ? 216 : 0
        y: avatar.onLeft ? avatar.height - height : 0
        width: avatar.width - 216; height: 80
        align: avatar.onLeft ? Text.AlignLeft : Text.AlignRight
        size: 44
        shadow: Theme.ink
    }
}
