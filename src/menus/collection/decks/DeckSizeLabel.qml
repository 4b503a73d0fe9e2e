import QtQuick
import Marma.Menus
import Marma.Ui

DeckSizeLabelBase {
    objectName: "DeckSize"
    width: 520
    height: 132
    count: number
    ready: enough
    tooSmall: more

    Label { id: number; objectName: "Count"; width: parent.width; height: 72; size: 52; leftToRight: true; align: Text.AlignRight }
    Label { id: enough; y: 70; width: parent.width; size: 40; color: Theme.good; align: Text.AlignRight; text: "جاهزة للعب" }
    Label { id: more; y: 70; width: parent.width; size: 40; color: Theme.bad; align: Text.AlignRight; text: "محتاجة 12 كارت على الأقل" }
}
