import QtQuick
import Marma.Ui

LabelBase {
    id: label

    property int size: Theme.bodySize
    property bool bold: true
    // The display face, for headings and buttons.
    property bool title: false
    // Breaks lines at the label's width and, if it has a height, shrinks until they all fit.
    property bool wrap: false
    property int align: Text.AlignHCenter
    property int verticalAlign: Text.AlignVCenter
    property color shadow: "transparent"

    readonly property bool pictured: picturedLines.length > 0
    // True from the first time the label is visible: a scene's closed screens cost no typesetting when it loads.
    property bool needed: false

    function placed(room: real, size: real, alignment: int): real {
        if (alignment === Text.AlignLeft || alignment === Text.AlignTop)
            return 0;
        return alignment === Text.AlignRight || alignment === Text.AlignBottom ? room - size : (room - size) / 2;
    }

    color: Theme.text
    implicitWidth: pictured ? pictures.implicitWidth : words.implicitWidth
    implicitHeight: pictured ? pictures.implicitHeight : words.blockHeight

    onVisibleChanged: if (visible) needed = true
    Component.onCompleted: if (visible) needed = true

    Loader {
        active: label.needed && label.shadow.a > 0 && !label.pictured
        y: words.y + Math.max(3, label.size * 0.07)
        sourceComponent: Words { owner: label; color: label.shadow }
    }

    Words {
        id: words

        // The faces leave very different room above and below their letters; the label's box is the same for both.
        readonly property real blockHeight: Math.max(1, lineCount) * fontInfo.pixelSize * 1.55
        readonly property real lift: label.title ? fontInfo.pixelSize * 0.1 : 0

        objectName: "Words"
        owner: label
        y: label.placed(label.boxHeight, blockHeight, label.verticalAlign) + (blockHeight - height) / 2 - lift
    }

    Loader {
        id: pictures

        active: label.pictured
        transformOrigin: Item.TopLeft
        scale: Math.min(1, label.boxWidth / Math.max(1, width))
        x: label.placed(label.boxWidth, width * scale, label.align)
        y: label.placed(label.boxHeight, height * scale, label.verticalAlign)
        sourceComponent: PicturedText { owner: label }
    }
}
