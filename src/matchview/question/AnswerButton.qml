import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// It waits above its place, where its holder clips it.
AnswerButtonBase {
    localPosition: "0,300,0"
    myButton: button
    buttonImage: face
    ansText: answer

    ButtonBase {
        id: button
        anchors.fill: parent
        tone: ButtonBase.Paper
        interactable: false

        // What shows through while the face blinks.
        Rectangle { anchors.fill: parent; radius: slab.radius; color: slab.colors.lip }
        Node {
            id: face
            objectName: "Button"
            anchors.fill: parent
            ButtonFace { id: slab; anchors.fill: parent; colors: Theme.tones[button.tone]; down: button.down }
        }
        Label {
            id: answer
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            anchors.bottomMargin: button.down ? -8 : Theme.lip
            title: true
            size: 64
            color: slab.colors.text
        }
    }
}
