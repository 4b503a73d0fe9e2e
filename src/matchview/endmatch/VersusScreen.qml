import QtQuick
import Marma.Economy
import Marma.Scene
import Marma.Ui
import Marma.MatchView

VersusScreenBase {
    // Half of the curtain, cut on a slant. `side` is -1 for the left one.
    component Bar: Node {
        id: bar

        required property int side
        readonly property var colors: Theme.tones[side < 0 ? ButtonBase.Red : ButtonBase.Blue]

        anchors.fill: parent
        localPosition: Qt.vector3d(side * 1100, 0, 0)

        Rectangle {
            x: bar.width / 2 - (bar.side < 0 ? width : 0)
            anchors.verticalCenter: parent.verticalCenter
            width: 1100; height: 3400
            transformOrigin: bar.side < 0 ? Item.Right : Item.Left
            rotation: -12
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.darker(bar.colors.lip, 1.8) }
                GradientStop { position: 0.5 - bar.side * 0.15; color: bar.colors.bottom }
                GradientStop { position: 1; color: Qt.darker(bar.colors.lip, 1.8) }
            }

            Rectangle { x: bar.side < 0 ? parent.width - width : 0; width: 26; height: parent.height; color: Theme.ink }
            Rectangle { x: bar.side < 0 ? parent.width - width : 0; width: 8; height: parent.height; color: Theme.gold }
        }
    }
    component Frame: Node {
        property alias caption: who.text

        anchors.centerIn: parent
        width: 460; height: 460
        uniformScale: 0

        Sunburst { width: 900; tint: Theme.text; opacity: 0.3 }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.ink; border { color: Theme.gold; width: 12 } }
        Label { id: who; y: parent.height + 10; width: parent.width; title: true; size: 76; shadow: Theme.ink }
    }
    // It waits off the screen, three times as large as it lands.
    component Letter: Node {
        property alias text: glyph.text

        anchors.centerIn: parent
        width: 560; height: 520

        Title { id: glyph; anchors.centerIn: parent; size: 205; scale: parent.height / 172; leftToRight: true; shadow: Theme.ink }
    }

    objectName: "VersusScreen"
    anchors.fill: parent
    mainPanel: panel
    rightBar: opponentBar
    leftBar: ownBar
    rightAvatarFrame: opponentFrame
    leftAvatarFrame: ownFrame
    vIcon: letterV
    sIcon: letterS
    opponentAvatar: opponent
    statusText: status
    avatars: ["CURLY", "HIJAB", "KEEPER", "PHARAOH", "PONYTAIL", "COACH", "ULTRA", "LION"]
        .map(name => "cosmetics/AVATAR_FULLAVATAR__" + name)

    Node {
        id: panel
        objectName: "Curtain"
        anchors.fill: parent
        active: false
        blocksTouches: true

        Bar {
            id: ownBar
            side: -1

            Frame {
                id: ownFrame
                anchors { horizontalCenterOffset: -290; verticalCenterOffset: 480 }
                caption: "إنت"
                PlayerBannerView { objectName: "OwnAvatar"; anchors { fill: parent; margins: 26 } useCachedAvatar: true }
            }
        }
        Bar {
            id: opponentBar
            side: 1

            Frame {
                id: opponentFrame
                anchors { horizontalCenterOffset: 290; verticalCenterOffset: -640 }
                caption: "منافسك"
                PictureView { anchors.centerIn: parent; width: 240; height: 240; picture: "icons/question" }
                PlayerBannerView { id: opponent; objectName: "OpponentAvatar"; anchors { fill: parent; margins: 26 } }
            }
        }

        Rectangle {
            anchors { centerIn: parent; horizontalCenterOffset: -12; verticalCenterOffset: -57 }
            width: 440; height: 440; radius: 220
            scale: ownFrame.uniformScale
            color: Theme.ink
            border { color: Theme.gold; width: 12 }
        }
        Letter { id: letterV; text: "V"; localPosition: "-500,2100,0" }
        Letter { id: letterS; text: "S"; localPosition: "500,-2100,0" }

        Pill {
            anchors.centerIn: status
            visible: status.text !== ""
            width: Math.max(720, status.width + 140); height: 140
            border.color: Theme.gold
        }
        Label { id: status; objectName: "Status"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.92 - 50; size: 56 }
    }
}
