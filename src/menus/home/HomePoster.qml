import QtQuick
import Marma.Menus
import Marma.Ui

// The game's name over a fan of cards and the match ball, scaled to the room it is given.
Item {
    id: poster

    // Runs from 0 to 1 and back, so that everything sways together.
    property real sway

    SequentialAnimation on sway {
        running: poster.visible
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: 2400; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 2400; easing.type: Easing.InOutSine }
    }

    Item {
        anchors.centerIn: parent
        width: 1284
        height: 1440
        scale: Math.min(1, poster.height / height)

        PictureView {
            x: 142
            y: 280
            width: 1000
            height: 1000
            picture: "fx/glow"
            tint: Theme.gold
            opacity: 0.3 + 0.15 * poster.sway
            sharpness: 0.5
        }

        Title { anchors.horizontalCenter: parent.horizontalCenter; y: -30; height: 380; text: "مرمى"; size: 230 }

        PosterCard {
            x: 44
            y: 510
            scale: 0.72
            rotation: -11 - 2 * poster.sway
            cardClass: "Tactical"
            rarity: "Rare"
            portrait: "cards/T1"
            title: "تكتيك"
            description: "خطط\nوفاجئه"
        }

        PosterCard {
            x: 740
            y: 510
            scale: 0.72
            rotation: 11 + 2 * poster.sway
            cardClass: "Knowledge"
            rarity: "Common"
            portrait: "cards/K7"
            title: "معرفة"
            description: "جاوب\nقبله"
        }

        PosterCard {
            x: 392
            y: 420 - 16 * poster.sway
            scale: 0.86
            cardClass: "Attacking"
            rarity: "Epic"
            portrait: "cards/A6"
            title: "هاتريك"
            description: "ارمي كارتين\nو3 أهداف لو كسبت"

            PictureView { z: -1; anchors.centerIn: parent; picture: "fx/card_glow"; tint: Theme.gold }
        }

        PictureView { x: 482; y: 1366; width: 320; height: 90; picture: "fx/glow"; fit: Image.Stretch; tint: Theme.ink }
        PictureView { x: 547; y: 1232; width: 190; height: 190; picture: "icons/ball" }
    }
}
