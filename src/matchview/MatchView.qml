import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// The match as one device shows it: the board in perspective, and the panels over it.
MatchWorldView {
    id: view

    component Stand: Flat { width: 1400; height: 440; sortingOrder: -11 }

    // The board is 12 units wide. This is how much more than at 16:9 a taller screen shows at each end.
    readonly property real headroom: width > 0 ? Math.max(0, 6 * height / width - 10.67) : 0
    readonly property real fieldReach: 2.7

    objectName: "MatchView"
    anchors.fill: parent
    worldRefs: refs

    WorldViewRefs {
        id: refs
        mainPlayerRefs: ownBoard
        oppPlayerRefs: opponentBoard
        coin: coin
        matchFeedBacks: feedback
        matchAnimController: animations
        sortingHand: sortingHand
        cardPanel: cardPanel
        ballTrailController: ballTrail
        graveyardView: graveyardView
        questionUI: question
        choicesHandler: choices
        matchUIManager: hud
        moments: bigMoments
        matchResultScreen: resultScreen
    }
    TutorialMatchView { matchView: view; tutorialUIController: coachMarks }
    MatchAnimations { id: animations; handSorter: sortingHand }
    // Each card of a hand lies over the edge of the one to its left, and must leave the whole of that one's name and
    // description in sight, which makes a full hand as wide as the board, of slightly smaller cards, on a flat curve:
    // the more two neighbours lean apart, the more one covers the other's lines. A lone card may be larger where the
    // screen is tall enough for it to clear the field.
    SortingHand {
        id: sortingHand
        maxNumberOfCards: 6
        minScaleFactor: 0.95
        maxScaleFactor: 1.27 + 0.35 * Math.min(1, view.headroom / 1.5)
        dampingOppFactor: 0.58
        xSpacingAmount: 0.72
        zSpacing: 0.03
    }

    ShaderWarmUp {}
    Rectangle { anchors.fill: parent; color: Theme.ink }
    World {
        anchors.fill: parent
        camera: camera

        Camera { id: camera; localPosition: "0,0,-22"; fieldOfView: 51.7 }
        Flat { id: playingArea; width: 1200; height: 2133; active: false }
        CameraResizer { camera: camera; outline: playingArea }

        // Each side's fans, whom a tall screen shows behind the goals.
        Stand { localPosition: "0,-13.58,0"; PictureView { anchors.fill: parent; picture: "backdrops/stand_own" } }
        Stand { localPosition: "0,13.58,0"; PictureView { anchors.fill: parent; picture: "backdrops/stand_opponent" } }
        PitchHalf { id: ownHalf; near: true }
        PitchHalf { id: opponentHalf; near: false }
        PlayerBoard {
            id: ownBoard
            objectName: "Player1View"
            near: true
            playground: ownHalf.picture
            fieldReach: view.fieldReach
            handReach: 6.3 + 0.75 * view.headroom
        }
        PlayerBoard {
            id: opponentBoard
            objectName: "Player2View"
            near: false
            playground: opponentHalf.picture
            fieldReach: view.fieldReach
            handReach: 7 + 0.95 * view.headroom
        }
        MatchFeedBacks { id: feedback; reach: view.fieldReach }
        GraveyardView { id: graveyardView; localPosition: "-5.05,-3.7,0" }
        ChoicesHandler {
            id: choices
            rowReach: 7.8 + 0.3 * view.headroom
            optionSize: 0.85 + 0.15 * Math.min(1, view.headroom / 1.5)
        }
        CoinAnimation { id: coin; localPosition: "0,0,-2" }
        CoinCaption { coin: coin; localPosition: "0,5.8,0" }
        BallTrailController { id: ballTrail }
        EmptyClick {}
        BigMoments { id: bigMoments }

        // The stand behind the far goal, which only the goal camera looks at.
        WorldNode {
            localPosition: "0,20,4.5"
            localRotation: "-104,0,0"
            active: camera.localRotation.x !== 0

            Sprite { id: ownFans; picture: "moments/celebrate_own"; pixelsPerUnit: 30; sharpness: 3; localPosition: "-5,0,0" }
            Sprite { id: opponentFans; picture: "moments/celebrate_opponent"; pixelsPerUnit: 30; sharpness: 3; localPosition: "5,0,0" }
        }
        CameraTweening { camera: camera; fans1: ownFans; fans2: opponentFans }
    }

    MatchUIManager { id: hud; anchors.fill: parent }
    QuestionUI { id: question; anchors.fill: parent }
    TutorialUIController { id: coachMarks }
    CardPanel { id: cardPanel }
    PauseScreen { anchors.fill: parent }
    MatchResultScreen { id: resultScreen }
}
