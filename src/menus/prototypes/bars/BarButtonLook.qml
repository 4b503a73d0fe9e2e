import QtQuick
import Marma.Scene
import Marma.Ui

// One of a bar button's two looks. The chosen one rises out of the bar and overlaps its neighbours.
Node {
    id: look

    required property ButtonBase button
    property bool chosen: false

    anchors.fill: parent

    Panel {
        anchors { fill: parent; margins: look.chosen ? -12 : 0; topMargin: look.chosen ? -30 : 0; bottomMargin: -60 }
        radius: look.chosen ? Theme.radius : 0
        topColor: look.chosen ? Theme.panelLight : Theme.ink
        bottomColor: look.chosen ? Theme.panel : Theme.ink
        borderColor: look.chosen ? Theme.gold : Theme.ink
    }
    PictureView { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 116; height: 116; picture: look.button.icon }
    Label { y: 144; width: parent.width; text: look.button.text; size: 42; color: look.chosen ? Theme.gold : Theme.muted }
}
