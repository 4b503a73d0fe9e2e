import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// The button in the corner, and the screen that it opens.
Node {
    IconButton { id: pause; objectName: "PauseButton"; x: 36; y: 44; icon: "icons/pause" }

    PauseScreenBase {
        objectName: "PauseScreen"
        anchors.fill: parent
        active: false
        blocksTouches: true
        openButton: pause
        surrenderButton: surrender
        continueButton: resume
        soundButton: sound
        soundOn: "icons/sound"
        soundOff: "icons/mute"

        Rectangle { anchors.fill: parent; color: Theme.scrim }

        DialogFrame {
            id: frame
            anchors.centerIn: parent
            width: 1000; height: 920
            title: "استراحة"

            ColumnGroup {
                anchors.horizontalCenter: parent.horizontalCenter
                y: frame.contentTop
                spacing: 40

                Label { width: 860; height: 90; color: Theme.muted; text: "خد بالك، الماتش شغال والوقت بيعدّي" }
                Button { id: resume; objectName: "ContinueButton"; width: 780; height: 180; text: "كمّل اللعب" }
                Button { id: sound; objectName: "SoundButton"; width: 780; tone: ButtonBase.Navy; size: 48; text: "المزيكا والجمهور" }
                Button { id: surrender; objectName: "SurrenderButton"; width: 780; tone: ButtonBase.Red; icon: "icons/flag"; text: "انسحب" }
            }
        }
    }
}
