import QtQuick
import Marma.Economy
import Marma.Ui

ObjectivesViewBase {
    objectName: "ObjectivesPanel"
    anchors.fill: parent
    objectiveCardTemplate: ObjectiveCardView {}
    dailyPage: daily
    weeklyPage: weekly

    component Heading: Label {
        width: 1000
        height: 92
        title: true
        size: 50
        color: Theme.gold
        align: Text.AlignRight
    }

    DialogFrame {
        anchors.centerIn: parent
        height: 1680
        title: "المهمات"

        ScrollView {
            anchors.fill: parent
            anchors.topMargin: 96
            anchors.bottomMargin: 32

            ColumnGroup {
                width: parent.width
                spacing: 12

                Heading { text: "مهمات النهارده" }
                ColumnGroup { id: daily; objectName: "DailyPage"; spacing: 14 }
                Heading { text: "مهمات الأسبوع" }
                ColumnGroup { id: weekly; objectName: "WeeklyPage"; spacing: 14 }
            }
        }
    }
}
