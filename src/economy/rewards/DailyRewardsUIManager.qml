import QtQuick
import Marma.Economy
import Marma.Ui

DailyRewardsUIManagerBase {
    objectName: "DailyRewardUIManager"
    anchors.fill: parent
    dailyRewardsCalendar: calendar

    DialogFrame {
        id: frame
        anchors.centerIn: parent
        height: calendar.y + days.height + 60
        title: "هدية كل يوم"

        Label {
            id: hint
            x: 56
            y: frame.contentTop - 16
            width: parent.width - 2 * x
            height: 150
            wrap: true
            size: 44
            color: Theme.muted
            text: "ارجع كل 24 ساعة وخد هديتك.\nلو فوّت يوم هتبدأ من الأول."
        }
        DailyRewardsCalendar {
            id: calendar
            objectName: "DailyRewardsCalendar"
            x: 56
            y: hint.y + hint.height + Theme.gap

            ColumnGroup {
                id: days
                spacing: Theme.gap

                GridGroup {
                    columns: 3
                    spacing: Theme.gap

                    DailyRewardsDayView { day: 1 }
                    DailyRewardsDayView { day: 2 }
                    DailyRewardsDayView { day: 3 }
                    DailyRewardsDayView { day: 4 }
                    DailyRewardsDayView { day: 5 }
                    DailyRewardsDayView { day: 6 }
                }
                DailyRewardsDayView { day: 7; grand: true }
            }
        }
    }
}
