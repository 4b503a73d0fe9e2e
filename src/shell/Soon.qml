import QtQuick
import Marma.Ui
import Marma.Shell

SoonBase {
    id: toast

    implicitWidth: 900
    implicitHeight: 140
    opacity: 0
    soonMessage: message
    onShown: showing.restart()

    SequentialAnimation {
        id: showing

        NumberAnimation { target: toast; property: "opacity"; to: 1; duration: 150 }
        PauseAnimation { duration: 1800 }
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 300 }
    }

    Pill { anchors.fill: parent; border.color: Theme.gold }

    Label {
        id: message
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
    }
}
