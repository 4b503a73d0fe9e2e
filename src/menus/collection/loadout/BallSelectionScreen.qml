import QtQuick
import Marma.Menus

BallSelectionScreenBase {
    objectName: "BallSelectionScreen"
    anchors.fill: parent
    fadeInTime: 0.2
    fadeOutTime: 0.2
    saveButton: showcase.saveButton
    ballGrid: balls
    placedCosmeticBall: showcase.card
    placedBallImage: showcase.image

    CollectionHeading { title: "الكورة"; hint: "اختار الكورة اللي هتلعب بيها، وبعدين احفظ" }
    LoadoutShowcase { id: showcase; cardName: "PlacedCosmeticCard"; imageName: "BallImage" }
    GridList {
        below: showcase

        CosmeticItemContainer { id: balls; objectName: "BallGrid"; itemsTypes: ["BALL"]; title: "الكور اللي معاك"; icon: "icons/ball" }
    }
}
