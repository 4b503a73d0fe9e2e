import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

TutorialUIControllerBase {
    component Hole: PictureView { active: false; fit: Image.Stretch; sharpness: 3 }

    anchors.fill: parent
    masks: [hole1, hole2]
    items: [item1, item2, item3, item4]
    background: sheet
    hand: pointer
    overlay: root
    continueButton: next
    buttonHighlight: "tutorial/button_highlight"

    Node {
        id: root
        objectName: "CoachMark"
        anchors.fill: parent
        active: false

        Node {
            id: sheet
            anchors.fill: parent
            opacity: 0

            CutOutUIMask {
                Hole { id: hole1 }
                Hole { id: hole2 }
            }
        }

        TutorialItem { id: item1 }
        TutorialItem { id: item2 }
        TutorialItem { id: item3 }
        TutorialItem { id: item4 }

        Button {
            id: next
            objectName: "GotItButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.03 }
            width: 620; height: 180
            active: false
            text: "تمام"
        }
        TutorialHand {
            id: pointer
            objectName: "PointingHand"
            active: false

            PictureView { x: -78; y: -12; width: 200; height: 200 }
        }
    }
}
