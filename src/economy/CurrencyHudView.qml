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

        CurrencyItemView { objectName: "COIN"; definitionId: "COIN"; icon: "icons/coin" }
        CurrencyItemView { objectName: "GEM"; definitionId: "GEM"; icon: "icons/gem" }
        CurrencyItemView { objectName: "TIFO"; definitionId: "TIFO"; icon: "icons/tifo" }
        TicketItemView {}
    }
}
