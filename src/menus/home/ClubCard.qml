import QtQuick
import Marma.Ui

// A wide button that says where it leads and why to go there.
ButtonBase {
    id: card

    property alias description: details.text

    width: 1188
    height: 280

    ButtonFace {
        id: face
        anchors.fill: parent
        colors: Theme.tones[card.tone]
        glossy: card.tone !== ButtonBase.Navy
        down: card.down

        PictureView { id: symbol; x: parent.width - width - 40; anchors.verticalCenter: parent.verticalCenter; width: parent.height * 0.74; height: width; picture: card.icon }
        Label { x: 130; y: parent.height / 2 - 104; width: symbol.x - x - 36; height: 116; title: true; size: 64; align: Text.AlignRight; text: card.text; color: face.colors.text }
        Label { id: details; x: 130; y: parent.height / 2 + 14; width: symbol.x - x - 36; height: 72; size: 42; align: Text.AlignRight; color: face.colors.text; opacity: 0.85 }
        PictureView { x: 36; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72; picture: "icons/forward"; tint: face.colors.text }
    }
}
