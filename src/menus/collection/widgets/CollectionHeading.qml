import QtQuick
import Marma.Menus
import Marma.Ui

// A sub screen's title, and a line on what to do there.
Item {
    property alias title: heading.text
    property alias hint: advice.text

    y: Theme.headerHeight - 10
    width: parent.width
    height: 200

    Title { id: heading; anchors.horizontalCenter: parent.horizontalCenter; size: 72 }
    Label { id: advice; x: Theme.margin; y: 120; width: parent.width - 2 * x; size: 42; color: Theme.muted }
}
