import QtQuick
import Marma.Scene
import Marma.Shell
import Marma.Ui
import Marma.MatchView

BigMomentsBase {
    id: moments

    // Runs from 0 to 1 again and again from the first impact on.
    readonly property real beat: words.progress

    component Dust: Flat {
        active: false
        sortingOrder: 48
        width: 900; height: 120

        Particles { anchors.fill: parent; picture: "fx/smoke"; burst: 14; size: 160; endSize: 380; speed: 380; life: 0.7; opacity: 0.5 }
        Particles {
            anchors.fill: parent
            picture: "fx/star"
            burst: 36; size: 80; endSize: 20; speed: 1100; gravity: 900; life: 1.5
            colors: [Theme.gold, Theme.paper]
        }
    }

    objectName: "BigMoments"
    firstSyllable: first
    secondSyllable: second
    upperFire: upperFlames
    lowerFire: lowerFlames
    cracks: ground
    bigMomentPanelParent: panel
    scoreController: score
    upperParticle: upperDust
    lowerParticle: lowerDust
    animator: player
    postBigMomentTime: 1.6

    WorldNode {
        id: panel
        objectName: "Big Moments Parent"
        active: false

        Animator { id: player; clips: [Clip { id: words; name: "Words_Animation"; length: 0.6; loops: true }] }

        // The floodlights dip, and the winner's colour takes the pitch.
        Flat {
            sortingOrder: 40
            width: 1500; height: 3200

            Rectangle {
                anchors.fill: parent
                color: Theme.ink
                NumberAnimation on opacity { running: panel.active; from: 0; to: 0.8; duration: 500 }
            }
            Sunburst { width: 3000; active: ground.active; tint: moments.mainPlayerWon ? Theme.own : Theme.opponent; opacity: 0.6 }
            Confetti { anchors.fill: parent; active: ground.active }
        }
        Sprite { id: ground; active: false; sortingOrder: 41; picture: "moments/cracks"; width: 1300; height: 1300; opacity: 0.8 }
        Sprite {
            id: upperFlames
            active: false
            sortingOrder: 42
            localPosition: "0,2.7,0"
            localScale: Qt.vector3d(-1, 1 + 0.07 * Math.cos(2 * Math.PI * moments.beat), 1)
            picture: "fx/fire"
            width: 1100; height: 700
        }
        Sprite {
            id: lowerFlames
            active: false
            sortingOrder: 42
            localScale: Qt.vector3d(1, 1 + 0.07 * Math.sin(2 * Math.PI * moments.beat), 1)
            picture: "fx/fire"
            width: 1200; height: 600
        }
        Sprite {
            active: ground.active
            sortingOrder: 42
            localPosition: Qt.vector3d(0, 7.8 + 0.5 * Math.sin(Math.PI * moments.beat), 0)
            picture: moments.mainPlayerWon ? "moments/celebrate_own" : "moments/celebrate_opponent"
            width: 440; height: 440
        }

        BigMomentSyllable { id: first; objectName: "First Syllable" }
        BigMomentSyllable { id: second; objectName: "Second Syllable" }
        BigMomentsScore { id: score; localPosition: "0,-7.4,0" }
        Dust { id: upperDust; objectName: "Upper Dust Particle"; localPosition: first.localPosition }
        Dust { id: lowerDust; objectName: "Lower Dust Particle"; localPosition: second.localPosition }
    }
}
