import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

UIActionCardBehaviourBase {
    id: card

    width: 300
    height: width * 1.4
    face: face
    dimmedImage: dimmed
    blueprintLayer: blueprint

    CardFace {
        id: face
        anchors.centerIn: parent
        scale: Math.min(card.width / width, card.height / height)

        Node {
            id: blueprint
            objectName: "BlueprintLayer"
            anchors.fill: parent
            active: false

            PictureView {
                anchors.fill: parent
                picture: blueprint.active ? "cardparts/pattern_Blueprint" : ""
                sharpness: face.sharpness
                opacity: 0.5
            }
            PictureView { x: 24; y: 24; width: 130; height: 130; picture: "icons/blueprint"; sharpness: face.sharpness }
        }
        Node {
            id: dimmed
            objectName: "DimmedImage"
            anchors.fill: parent
            active: false

            Rectangle { anchors.fill: parent; radius: 44; color: Theme.ink; opacity: 0.62 }
        }
    }
}
