import QtQuick
import Marma.Ui
import Marma.MenusPrototypes

Button {
    property alias screenName: action.screenName

    objectName: screenName + "Tab"
    tone: ButtonBase.Navy

    TabButton { id: action; screenName: "Nothing" }
}
