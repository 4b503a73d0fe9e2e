import QtQuick
import Marma.MatchView
import Marma.Menus
import Marma.Scene
import Marma.Shell
import Marma.Ui

PackOpeningScreenBase {
    id: screen

    // Whatever the screen's shape, five cards fit between the title and the buttons.
    readonly property real pixelsPerUnit: Math.min(290, (height - 740) / 7.5)
    readonly property real lift: 110

    objectName: "PackOpeningScreen"
    anchors.fill: parent
    containsHeader: false
    skipAnimationButton: skip
    continueButton: next
    pack: packet

    Backdrop {}
    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.72 }
    Sunburst { anchors.verticalCenterOffset: -screen.lift; width: 2200; opacity: 0.35 }

    World {
        anchors.fill: parent
        camera: Camera {
            localPosition: Qt.vector3d(0, -screen.lift / screen.pixelsPerUnit, -14)
            fieldOfView: 2 * Math.atan(screen.height / screen.pixelsPerUnit / 2 / 14) * 180 / Math.PI
        }

        PackOpeningAnimation {
            pack: packet
            burst: sparks
            flash: flash
            actionCards: [first, second, third]
            cosmeticsCards: [fourth, fifth]
            pulsationDuration: 0.5
            pulsationScale: 0.2
            explosionDuration: 0.6

            Sprite { id: packet; objectName: "Pack"; sortingOrder: 1; picture: "cosmetics/PACK__BRONZE"; width: 750; height: 1050; pixelsPerUnit: 180 }
            Flat {
                sortingOrder: 2
                width: 200
                height: 300
                pixelsPerUnit: 250

                Particles {
                    id: sparks
                    anchors.fill: parent
                    autoPlay: false
                    picture: "fx/confetti"
                    colors: [Theme.gold, Theme.own, Theme.opponent, Theme.mint, Theme.paper]
                    burst: 140
                    life: 1.8
                    size: 80
                    endSize: 40
                    speed: 1300
                    gravity: 900
                    spin: 600
                }
            }
            CardPackInteractable { GameActionCardBehaviour { id: first; uniformScale: 0.86 } }
            CardPackInteractable { GameActionCardBehaviour { id: second; uniformScale: 0.86 } }
            CardPackInteractable { GameActionCardBehaviour { id: third; uniformScale: 0.86 } }
            CardPackInteractable { GameCosmeticsCardBehaviour { id: fourth; uniformScale: 0.86 } }
            CardPackInteractable { GameCosmeticsCardBehaviour { id: fifth; uniformScale: 0.86 } }
        }
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        size: 64
        text: next.active ? "مبروك عليك!" : packet.opacity > 0 ? "يا ترى جواه إيه؟" : "دوس على الكروت واقلبها"
    }
    RowGroup {
        y: screen.height - Theme.footerHeight - height - 36
        width: screen.width

        Button { id: skip; objectName: "SkipButton"; tone: ButtonBase.Navy; text: "اقلب الكل" }
        Button { id: next; objectName: "ContinueButton"; text: "كمّل" }
    }
    Node {
        id: flash
        anchors.fill: parent
        opacity: 0

        Rectangle { anchors.fill: parent; color: Theme.paper }
    }

    ScreenTimeAnalytics { screenName: "PackOpening" }
}
