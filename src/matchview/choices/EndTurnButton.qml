import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

EndTurnButtonBase {
    width: 330; height: 148
    endPlayingPhaseButton: button

    Button {
        id: button
        objectName: "EndTurn"
        anchors.fill: parent
        text: "إنهاء الدور"
        size: 46
        opacity: 1 - localPosition.y / 120
        active: opacity > 0
    }
}
