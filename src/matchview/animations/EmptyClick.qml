import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

EmptyClickBase {
    particleTransform: puff
    animator: animator

    Flat {
        id: puff
        objectName: "EmptyClick"
        width: 160
        height: 160
        sortingOrder: -1
        active: clip.playing

        PictureView { anchors.fill: parent; picture: "fx/ring"; scale: 0.3 + clip.progress; opacity: 1 - clip.progress }
        Particles {
            anchors.centerIn: parent
            picture: "fx/confetti"
            colors: ["#b9f27c", "#5fd068"]
            burst: 8
            life: 0.35
            size: 30
            speed: 300
        }
    }
    Animator { id: animator; clips: [Clip { id: clip; name: "EmptyClick_Animation"; length: 0.45 }] }
}
