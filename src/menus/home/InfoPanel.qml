import QtQuick
import Marma.Menus
import Marma.Shell
import Marma.Ui

// Explains something over two or more InfoPages, which are dragged sideways.
UIPanel {
    id: panel

    property alias title: frame.title
    property alias pages: row.data

    anchors.fill: parent

    DialogFrame {
        id: frame
        anchors.centerIn: parent
        height: 1480

        PaginatedScrollController {
            id: pager
            anchors.fill: parent
            scrollView: view

            ScrollView {
                id: view
                objectName: "Pages"
                x: 10
                y: frame.contentTop
                width: 1120
                height: 1100
                horizontal: true
                inertia: false

                RowGroup { id: row; objectName: "Content"; height: parent.height }
            }

            ToggleGroup {
                y: 1230
                width: parent.width
                height: Theme.touchSize

                RowGroup {
                    anchors.fill: parent

                    Repeater {
                        model: row.children.length

                        ToggleBase {
                            id: dot

                            required property int index

                            objectName: "Page" + index
                            width: Theme.touchSize
                            height: Theme.touchSize
                            Component.onCompleted: isOn = index === 0

                            Pill { anchors.centerIn: parent; width: 88; height: 88; color: dot.isOn ? Theme.gold : Theme.ink }
                            Label { anchors.fill: parent; text: dot.index + 1; size: 44; color: dot.isOn ? Theme.ink : Theme.muted }
                        }
                    }
                }
            }
        }
        Label { y: 1366; width: parent.width; text: "اسحب عشان تقلّب الصفحات"; size: Theme.smallSize; color: Theme.muted; bold: false }
    }

    PaginatedScrollAnalytics { paginatedScrollController: pager; panelId: panel.objectName + "Pages" }
}
