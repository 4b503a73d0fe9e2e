import QtQuick
import Marma.Ui

// The letters of a Label.
Text {
    required property var owner

    text: owner.pictured || !owner.needed ? "" : owner.directedText
    textFormat: Text.PlainText
    color: owner.color
    font.family: owner.title ? Theme.titleFont : Theme.textFont
    font.pixelSize: owner.size
    font.bold: owner.bold
    width: owner.hasWidth ? owner.boxWidth : implicitWidth
    height: owner.hasHeight && owner.wrap ? owner.boxHeight : implicitHeight
    wrapMode: owner.wrap && owner.hasWidth ? Text.WordWrap : Text.NoWrap
    fontSizeMode: !owner.hasWidth ? Text.FixedSize : !owner.wrap ? Text.HorizontalFit : owner.hasHeight ? Text.Fit : Text.FixedSize
    lineHeight: owner.title ? 0.94 : 1.08
    minimumPixelSize: owner.elides ? Math.round(owner.size * 0.75) : 10
    elide: owner.elides && owner.hasWidth && !owner.wrap ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: owner.align
    verticalAlignment: Text.AlignVCenter
}
