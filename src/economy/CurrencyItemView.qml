import QtQuick
import Marma.Economy
import Marma.Ui

CurrencyItemViewBase {
    objectName: definitionId
    height: Theme.touchSize
    balanceField: pill.label

    property alias icon: pill.icon

    BalancePill { id: pill }
}
