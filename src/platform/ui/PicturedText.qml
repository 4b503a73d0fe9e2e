import QtQuick
import Marma.Ui

// The lines of a Label that holds inline pictures.
ColumnGroup {
    id: lines

    required property var owner

    alignment: Qt.AlignTop | owner.align

    Repeater {
        model: lines.owner.picturedLines

        RowGroup {
            id: line

            required property var modelData

            spacing: lines.owner.size * 0.22

            Repeater {
                model: line.modelData

                Item {
                    id: run

                    required property var modelData

                    width: modelData.tag ? icon.width : words.width
                    height: lines.owner.size * 1.55

                    PictureView {
                        id: icon
                        anchors.centerIn: parent
                        width: lines.owner.size * 1.25
                        height: width
                        picture: Theme.inlinePictures[run.modelData.tag] ?? ""
                    }

                    Text {
                        id: words
                        anchors.centerIn: parent
                        text: run.modelData.text ?? ""
                        textFormat: Text.PlainText
                        color: lines.owner.color
                        font.family: lines.owner.title ? Theme.titleFont : Theme.textFont
                        font.pixelSize: lines.owner.size
                        font.bold: lines.owner.bold
                    }
                }
            }
        }
    }
}
