import QtQuick
import Marma.Economy
import Marma.Ui

CurrencyItemViewBase {
    height: Theme.touchSize
    balanceField: pill.label

    property alias icon: pill.icon

    BalancePill { id: pill }
}
