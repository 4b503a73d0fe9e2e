import QtQuick
import Marma.MatchView
import Marma.Menus
import Marma.Ui

StadiumSelectionScreenBase {
    id: screen

    objectName: "StadiumSelectionScreen"
    anchors.fill: parent
    fadeInTime: 0.2
    fadeOutTime: 0.2
    saveButton: save
    previewButton: preview
    previewPanel: pitchView

    CollectionHeading { title: "الاستاد"; hint: "نص الملعب بتاعك، على ذوقك" }
    Workbench {
        id: bench
        height: 680

        RowGroup {
            y: 40
            width: parent.width
            spacing: 36

            CosmeticCardBehaviour { objectName: "PlayGround"; width: 290 }
            CosmeticCardBehaviour { objectName: "Deck"; width: 290 }
            CosmeticCardBehaviour { objectName: "Grave"; width: 290 }
        }
        RowGroup {
            y: 486
            width: parent.width
            spacing: 36

            Button { id: preview; objectName: "PreviewButton"; width: 453; tone: ButtonBase.Blue; text: "معاينة" }
            Button { id: save; objectName: "SaveButton"; width: 453; tone: ButtonBase.Green; text: "احفظ" }
        }
    }
    GridList {
        objectName: "Grids"
        below: bench

        CosmeticItemContainer { objectName: "PlayGround"; itemsTypes: ["STADIUM_PLAYGROUND"]; title: "الملعب"; icon: "icons/stadium" }
        CosmeticItemContainer { objectName: "Deck"; itemsTypes: ["STADIUM_DECK"]; title: "الدكة"; icon: "icons/deck" }
        CosmeticItemContainer { objectName: "Grave"; itemsTypes: ["STADIUM_GRAVEYARD"]; title: "المقبرة"; icon: "icons/graveyard" }
    }

    ButtonBase {
        id: pitchView
        objectName: "PreviewPanel"
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; color: Theme.ink }
        PictureView {
            id: pitch
            objectName: "PlayGround"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.headerHeight
            width: Math.min(screen.width - 2 * Theme.margin, height * 1200 / 2280)
            height: screen.height - y - Theme.footerHeight - 130

            PictureView { objectName: "Deck"; x: pitch.width * 0.76; y: pitch.height * 0.57; width: pitch.width * 0.2; height: width * 1.27 }
            PictureView { objectName: "Grave"; x: pitch.width * 0.04; y: pitch.height * 0.57; width: pitch.width * 0.2; height: width * 1.27 }
        }
        Label { y: pitch.y + pitch.height; width: parent.width; height: 130; size: 42; color: Theme.muted; text: "دوس في أي مكان عشان ترجع" }
    }
}
