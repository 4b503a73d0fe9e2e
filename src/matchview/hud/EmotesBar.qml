import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

EmotesBarBase {
    id: bar

    // Around the wheel's centre, in degrees from straight up towards the left, and how far from it.
    property real angle
    property real reach: 290

    x: -reach * Math.sin(angle * Math.PI / 180) - width / 2
    y: -reach * Math.cos(angle * Math.PI / 180) - height / 2
    width: 150; height: 150
    emoteBar: disc
    emote: face

    PictureView {
        id: disc
        objectName: "EmoteBar"
        anchors.fill: parent
        // A slot with no emote in it shows nothing, not an empty disc.
        opacity: fill > 0 && face.active ? 1 : 0
        picture: "hud/emote_slot"
        fillMethod: PictureViewBase.Anticlockwise
    }
    GameEmote {
        id: face
        anchors.fill: parent
        emoteSprite: picture
        PictureView { id: picture; objectName: "EmoteImage"; anchors.fill: parent; anchors.margins: 24 }
    }
}
