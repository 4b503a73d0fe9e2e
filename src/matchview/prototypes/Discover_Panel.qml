import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchViewPrototypes

Discover_PanelBase {
    component QuestionOption: Discover_Option {
        width: 350
        height: 350
        scale: down ? 0.94 : 1
        optionVisual: visual

        Panel { anchors.fill: parent; borderColor: Theme.gold }
        PictureView { id: visual; anchors.fill: parent; anchors.margins: 36 }
    }
    component CardOption: Discover_Option_Card {
        width: 350
        height: 490
        scale: down ? 0.94 : 1
        optionCardFrame: frame
        optionCardPortrait: portrait
        optionCardBadge: badge

        PictureView { id: frame; anchors.fill: parent }
        PictureView { id: portrait; anchors.fill: parent; anchors.margins: 20 }
        PictureView { id: badge; anchors.fill: parent }
    }

    objectName: "Discover_Panel"
    anchors.fill: parent
    options: [question1, question2, question3]
    options_Cards: [card1, card2, card3]

    DialogFrame { anchors.centerIn: parent; width: 1200; height: 760; title: "اختار واحد"; active: row.active }
    RowGroup {
        id: row
        objectName: "Options"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        spacing: Theme.gap
        active: false

        QuestionOption { id: question1; objectName: "Option1" }
        QuestionOption { id: question2; objectName: "Option2" }
        QuestionOption { id: question3; objectName: "Option3" }
        CardOption { id: card1; objectName: "OptionCard1" }
        CardOption { id: card2; objectName: "OptionCard2" }
        CardOption { id: card3; objectName: "OptionCard3" }
    }
}
