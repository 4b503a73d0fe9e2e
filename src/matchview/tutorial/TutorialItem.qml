import QtQuick
import Marma.Ui
import Marma.MatchView

// Its place is measured from the middle of the screen's top edge.
TutorialItemBase {
    objectName: "Caption"
    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
    width: 1188; height: 330
    active: false
    picture: portrait
    title: heading
    words: body

    ButtonFace { anchors.fill: parent; radius: 56; glossy: false; colors: Theme.tones[ButtonBase.Paper] }
    Rectangle {
        x: 900; y: 26
        width: 262; height: 262; radius: 40
        color: Theme.panel

        PictureView { id: portrait; anchors { fill: parent; margins: 14 } }
    }
    Column {
        x: 30
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -8 }

        Label { id: heading; width: 836; align: Text.AlignRight; title: true; size: 58; color: Theme.tones[ButtonBase.Red].lip }
        Label { id: body; width: 836; align: Text.AlignRight; size: 52; color: Theme.ink }
    }
}
