import QtQuick
import Marma.Menus
import Marma.Shell
import Marma.Ui

// The season: its leaderboards, its event, and what there is to earn.
UIMainScreen {
    objectName: "Club"
    anchors.fill: parent

    component PanelCard: UINavigationButton {
        property alias icon: card.icon
        property alias text: card.text
        property alias description: card.description

        width: card.width
        height: card.height
        navigationButton: card

        ClubCard { id: card; tone: ButtonBase.Navy }
    }

    Backdrop { quiet: true }

    ScrollView {
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight - 20
        anchors.bottomMargin: Theme.footerHeight

        ColumnGroup {
            width: parent.width
            spacing: 32
            topPadding: 20
            bottomPadding: 60

            Title { text: "النادي" }

            LeagueOpener {
                width: league.width
                height: league.height
                myButton: league

                ClubCard { id: league; objectName: "LeagueCard"; height: 340; icon: "icons/trophy"; text: "ترتيب الأسبوع"; description: "خلّص في أول 10 واكسب كوينز" }
            }
            EventButton {
                width: event.width
                height: event.active ? event.height : 0
                eventKey: "World_Cup_Event"
                targetScreenKey: "EventScreen"
                navigationButton: event

                ClubCard { id: event; objectName: "EventCard"; height: 280; tone: ButtonBase.Violet; icon: "choices/world-cup"; text: "ليالي المونديال"; description: "أسئلة كأس العالم وجوايز أكبر" }
            }
            PanelCard {
                targetScreenKey: "ObjectivesPanel"
                icon: "icons/objectives"
                text: "المهمات"
                description: "مهمات جديدة كل يوم وكل أسبوع"
            }
            PanelCard {
                targetScreenKey: "DailyRewardUIManager"
                icon: "icons/calendar"
                text: "هدية كل يوم"
                description: "7 أيام ورا بعض، و7 هدايا"
            }
            PanelCard {
                targetScreenKey: "HowToPlayInfo"
                icon: "icons/whistle"
                text: "تلعب إزاي؟"
                description: "قوانين مرمى في دقيقة"
            }
        }
    }

    ScreenTimeAnalytics { screenName: "Club" }
}
