import QtQuick
import Marma.Economy
import Marma.Ui

CurrencyHudViewBase {
    objectName: "CurrencyHud"
    implicitHeight: Theme.touchSize

    RowGroup {
        anchors.fill: parent
        spacing: 24
        stretch: true

        CurrencyItemView { definitionId: "COIN"; icon: "icons/coin" }
        CurrencyItemView { definitionId: "GEM"; icon: "icons/gem" }
        CurrencyItemView { definitionId: "TIFO"; icon: "icons/tifo" }
        TicketItemView {}
    }
}
