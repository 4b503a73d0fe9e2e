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
                Label { width: 260; title: true; size: 52; text: "رجوع" }

                // Where it leads, drawn like that tab: as the button's own words, "play" would read as an order.
                ColumnGroup {
                    width: 180

                    PictureView { picture: button.icon; width: 80; height: 80 }
                    Label { id: caption; objectName: "ButtonText"; width: 180; size: 34; color: Theme.muted }
                }
            }
        }
    }
}
