import QtQuick
import Marma.Ui
import Marma.MenusPrototypes

Button {
    id: tab

    required property string screenName

    objectName: screenName + "Tab"
    tone: ButtonBase.Navy

    TabButton { screenName: tab.screenName }
}
