import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

BigMomentSyllableBase {
    id: half

    // Words alone stand in the middle, and a picture with words stands on them.
    component Face: Flat {
        id: face

        required property string picture
        required property string words
        property bool dark: false

        width: 1060; height: 500

        PictureView {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: (face.words === "" ? 0 : -400) + (face.dark ? 24 : 0)
            width: 900; height: 600
            picture: face.picture
            tint: face.dark ? "black" : "white"
        }
        Title {
            anchors { fill: parent; topMargin: face.dark ? 60 : 0 }
            size: 210
            text: face.words
            color: face.dark ? "black" : Theme.gold
            shadow: face.dark ? "transparent" : Theme.ink
        }
    }

    syllable: front
    shadow: back

    Face { id: back; objectName: "Shadow"; sortingOrder: 43; opacity: 0.45; picture: half.sprite; words: half.text; dark: true }
    Face { id: front; objectName: "Syllable"; sortingOrder: 44; picture: half.sprite; words: half.text }
}
