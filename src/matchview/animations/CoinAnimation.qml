import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

CoinAnimationBase {
    objectName: "Coin"
    active: false
    uniformScale: 0.5
    sortingGroup: true
    sortingOrder: 20
    flipDuration: 0.1

    Sprite { objectName: "Tails"; picture: "icons/toss_tails"; width: 350; height: 350; pixelsPerUnit: 55; sharpness: 2; side: Flat.Front }
    // The coin turns head over heels, so its other face is struck upside down.
    Sprite {
        objectName: "Heads"
        picture: "icons/toss_heads"
        width: 350
        height: 350
        pixelsPerUnit: 55
        sharpness: 2
        side: Flat.Back
        localRotation: "0,0,180"
    }
}
