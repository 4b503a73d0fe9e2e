import QtQuick
import Marma.Economy
import Marma.NetMatch
import Marma.Scene
import Marma.Shell

Node {
    anchors.fill: parent

    Matchmaking { id: matchmaking }

    UIManager {
        tabs: [
            UINavigationBarButton { targetScreenKey: "Play"; icon: "icons/play"; text: "العب" }
        ]
        mainScreens: [
            UIMainScreen { objectName: "Play"; anchors.fill: parent },
            CustomMatch { id: customMatch }
        ]
        subScreens: [
            CustomCreate { parentScreen: customMatch; matchMaking: matchmaking },
            CustomJoin { parentScreen: customMatch; matchMaking: matchmaking }
        ]
        panels: [
            DeckSelection {}
        ]
    }
}
