import QtQuick
import Marma.Scene
import Marma.Ui

// A driver builds each shader when it is first drawn with, which would stall the match. This draws one of each kind
// of thing off the screen, while the curtain is still closed.
Loader {
    id: warmUp

    component Looks: Item {
        id: looks

        required property string picture

        PictureView { anchors.fill: parent; picture: looks.picture; sharpness: 1.05 }
        PictureView { anchors.fill: parent; picture: looks.picture; sharpness: 1.05; antialiasing: true }
        PictureView { anchors.fill: parent; picture: looks.picture; sharpness: 1.05; tint: Theme.ink }
    }
    component Samples: Item {
        width: 300
        height: 420

        Rectangle { anchors.fill: parent }
        Rectangle { anchors.fill: parent; opacity: 0.5 }
        Rectangle { anchors.fill: parent; radius: 8 }
        Label { text: "0" }
        Looks { anchors.fill: parent; picture: "cardparts/slot" }
        // Too large to share a texture with others, which makes for shaders of its own.
        Looks { width: 1200; height: 2280; picture: "cosmetics/STADIUM_PLAYGROUND__DEFAULT0" }
        Image { id: mipmapped; visible: false; source: Pictures.url("cardparts/slot"); mipmap: true }
        DissolveEffect { anchors.fill: parent; source: mipmapped }
    }

    x: -5000

    sourceComponent: Item {
        Samples {}
        Samples { transform: Rotation { axis { x: 1; y: 1; z: 0 } angle: 10 } }
        Dissolve {
            width: 300
            height: 420
            dissolveAmount: 0.5
            layer.mipmap: false

            Samples {}
        }
    }

    Timer { running: true; interval: 200; onTriggered: warmUp.active = false }
}
