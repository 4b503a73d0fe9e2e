import QtQuick
import Marma.Desktop
import Marma.Ui

TestPurchaseSheetBase {
    objectName: "TestPurchaseSheet"
    anchors.fill: parent
    blocksTouches: true
    sheet: paper
    title: name
    description: contents
    price: cost
    buyButton: buy
    cancelButton: cancel

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Panel {
        id: paper
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -radius
        width: parent.width
        height: rows.height + 2 * radius + 80
        radius: 64
        topColor: Theme.paper
        bottomColor: Theme.paper
        borderWidth: 0

        ColumnGroup {
            id: rows
            y: 64
            width: parent.width
            spacing: Theme.gap

            Pill {
                width: 1100
                height: 110
                color: Theme.own
                border.width: 0

                Label { anchors.fill: parent; anchors.margins: 20; text: "شرا تجريبي: مش هتدفع فلوس حقيقية" }
            }
            Label { id: name; width: 1100; height: 150; title: true; size: Theme.titleSize; color: Theme.ink }
            Label { id: contents; width: 1100; height: 80; color: Theme.outline }
            Label { id: cost; objectName: "Price"; width: 1100; height: 170; size: 96; color: Theme.ink }

            RowGroup {
                spacing: Theme.gap

                Button { id: buy; objectName: "ConfirmPurchaseButton"; tone: ButtonBase.Green; text: "اشتري" }
                Button { id: cancel; objectName: "CancelPurchaseButton"; tone: ButtonBase.Navy; text: "إلغاء" }
            }
        }
    }
}
