import QtQuick
import Marma.Ui
import Marma.Shell

UISubScreenBackBarBase {
    objectName: "BackBar"
    blocksTouches: true
    backButton: button
    buttonText: caption

    Rectangle { anchors.fill: parent; color: Theme.ink }
    Rectangle { width: parent.width; height: Theme.border; color: Theme.panelLight }

    ButtonBase {
        id: button

        objectName: "BackButton"
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width - Theme.margin
        width: 600
        height: 168

        ButtonClickSound { sound: "ExitClick" }

        ButtonFace {
            anchors.fill: parent
            colors: Theme.tones[ButtonBase.Navy]
            down: button.down

            RowGroup {
                anchors.fill: parent
                spacing: 16

                PictureView { picture: "icons/back"; width: 72; height: 72 }
                Label { id: caption; objectName: "ButtonText"; width: 320; title: true; size: 52; text: "رجوع" }
                PictureView { picture: button.icon; width: 104; height: 104 }
            }
        }
    }
}
