import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Shell

PopupUIControllerBase {
    id: popup

    objectName: "Popup"
    active: false
    anchors.fill: parent
    title: heading
    titleFrame: ribbon
    body: wash
    icon: emblem
    closeButton: close
    backgroundButton: background
    buttonsParent: buttons
    glow: rays
    confetti: shower
    warning: alarm

    onActiveChanged: if (active) entrance.restart()

    NumberAnimation {
        id: entrance
        target: dialog
        property: "scale"
        from: 0.8
        to: 1
        duration: 220
        easing.type: Easing.OutBack
    }

    ButtonBase {
        id: background
        objectName: "Background_Button"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        ButtonClickSound { sound: "" }
    }

    Node {
        id: rays
        objectName: "Glow"
        x: popup.width / 2
        y: dialog.y - 40

        PictureView {
            anchors.centerIn: parent
            width: 1250
            height: 1250
            sharpness: 0.8
            picture: "fx/rays"
            tint: Theme.gold
            opacity: 0.6

            NumberAnimation on rotation { running: rays.visible; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
        }
    }

    Node {
        id: alarm
        objectName: "Warning"
        x: popup.width / 2
        y: dialog.y - 100

        PictureView {
            anchors.centerIn: parent
            width: 1000
            height: 1000
            sharpness: 0.5
            picture: "fx/glow"
            tint: Theme.own

            SequentialAnimation on opacity {
                running: alarm.visible
                loops: Animation.Infinite

                NumberAnimation { from: 0.8; to: 0.35; duration: 700 }
                NumberAnimation { to: 0.8; duration: 700 }
            }
        }
    }

    Panel {
        id: dialog

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 60
        width: 1080
        height: content.height
        radius: 64
        borderWidth: 6
        blocksTouches: true

        PictureView {
            id: wash
            objectName: "Body_Image"
            width: parent.width
            height: 360
        }

        PictureView {
            id: emblem
            objectName: "Icon_Image"
            anchors.horizontalCenter: parent.horizontalCenter
            y: ribbon.y - height + 30
            width: 280
            height: 280
        }

        PictureView {
            id: ribbon
            objectName: "TitleFrame_Image"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -90
            width: 880
            height: 200

            Label {
                id: heading
                objectName: "Title_Image"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 620
                height: 156
                title: true
                size: 64
                color: ribbon.picture.endsWith("gold") ? Theme.ink : Theme.text
            }
        }

        IconButton {
            id: close
            objectName: "Close_Button"
            x: -36
            y: -66
            icon: "icons/close"
            tone: ButtonBase.Red

            ButtonClickSound { sound: "ExitClick" }
        }

        ColumnGroup {
            id: content

            width: parent.width
            topPadding: 150
            bottomPadding: 70
            spacing: 50

            ColumnGroup {
                spacing: 20

                PopupMessageBehaviour {}
                PopupMessageBehaviour {}
                PopupMessageBehaviour {}
                PopupSpriteBehaviour {}
                PopupSpriteBehaviour {}
            }

            RowGroup {
                id: buttons
                objectName: "Buttons"
                spacing: 36

                Button { objectName: "PopupButton0"; width: 620; height: 170; inlinePictures: true }
                Button { objectName: "PopupButton1"; width: 456; height: 164; size: 52; inlinePictures: true }
                Button { objectName: "PopupButton2"; width: 456; height: 164; size: 52; inlinePictures: true; tone: ButtonBase.Blue }
            }
        }
    }

    Confetti {
        id: shower
        objectName: "Confetti"
        anchors.fill: parent
    }
}
