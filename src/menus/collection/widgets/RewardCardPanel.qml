import QtQuick
import Marma.Menus
import Marma.Shell
import Marma.Ui

RewardCardPanelBase {
    width: 760
    height: 1260
    active: false

    Sunburst { anchors.verticalCenterOffset: 90; width: 1900; z: -1 }
    Title { anchors.horizontalCenter: parent.horizontalCenter; size: 100; text: "مبروك!" }
    Confetti { anchors.centerIn: parent; width: 1200; height: 1900; z: 1 }
}
