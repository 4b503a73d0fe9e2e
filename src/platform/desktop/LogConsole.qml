import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Desktop

LogConsoleBase {
    id: log

    objectName: "LogConsole"
    anchors.fill: parent
    active: false
    sheet: page

    Node {
        id: page

        width: log.width
        height: log.height * 0.6
        active: false
        blocksTouches: true

        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.94 }

        ListView {
            anchors.fill: parent
            anchors.margins: Theme.gap
            clip: true
            spacing: 8
            verticalLayoutDirection: ListView.BottomToTop
            model: log.lines

            delegate: Text {
                required property var modelData

                width: ListView.view.width
                text: modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: [Theme.muted, Theme.text, Theme.gold, Theme.bad][modelData.level]
                font { family: "monospace"; pixelSize: 30 }
            }
        }
    }
}
