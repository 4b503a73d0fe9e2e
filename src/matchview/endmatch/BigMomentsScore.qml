import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

BigMomentsScoreBase {
    objectName: "Score"
    active: false
    mainScore: own.label
    oppScore: opponent.label
    watchTransform: watch
    scoreFireImage: fire
    scoreAnimator: animator

    Animator { id: animator; clips: [Clip { id: blaze; name: "Score_Fire_Animation"; length: 0.4 }] }

    Sprite {
        id: fire
        objectName: "Score_Fire"
        sortingOrder: 45
        picture: "fx/burst"
        width: 640; height: 640
        uniformScale: blaze.progress
    }
    Flat {
        localPosition: "1.9,0,0"
        sortingOrder: 46
        width: 300; height: 320
        ScoreTile { id: own; objectName: "Main Text"; anchors.fill: parent; own: true }
    }
    Flat {
        localPosition: "-1.9,0,0"
        sortingOrder: 46
        width: 300; height: 320
        ScoreTile { id: opponent; objectName: "Opponent Text"; anchors.fill: parent }
    }
    Sprite { id: watch; objectName: "Watch"; active: false; sortingOrder: 47; picture: "icons/clock"; width: 220; height: 220 }
}
