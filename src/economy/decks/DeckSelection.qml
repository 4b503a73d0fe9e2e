import QtQuick
import Marma.Economy
import Marma.Ui

DeckSelectionBase {
    objectName: "DeckSelectionPanel"
    anchors.fill: parent
    deckParent: row
    deckScroll: carousel
    doneButton: done
    deckView: DeckSelectionItem {}

    DialogFrame {
        id: frame

        anchors.centerIn: parent
        height: 1440
        title: "اختار دكتك"

        DeckSelectionScroll {
            id: carousel

            x: frame.borderWidth
            y: frame.contentTop - 20
            width: parent.width - 2 * x
            height: 1040
            scroll: view
            maxScale: 1
            minScale: 0.72

            ScrollView {
                id: view

                objectName: "Decks"
                anchors.fill: parent
                horizontal: true
                inertia: false

                // The padding lets the first and the last deck reach the middle.
                RowGroup { id: row; height: view.height; sidePadding: (view.width - 500) / 2 }
            }
        }

        Button {
            id: done

            objectName: "DoneButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 64
            width: 620
            height: 170
            text: "تمام"
        }
    }
}
