import QtQuick
import Marma.Ui
import Marma.MatchView

// A card-set tile with the card's words on it.
CardHomeInterface {
    Rectangle { x: 20; y: 250; width: 210; height: 82; radius: 12; color: Theme.paper }
    Label { objectName: "Title"; x: 27; y: 197; width: 196; height: 45; title: true; size: 24 }
    Label { objectName: "DescriptionText"; x: 26; y: 248; width: 198; height: 84; size: 18; color: Theme.ink }
}
