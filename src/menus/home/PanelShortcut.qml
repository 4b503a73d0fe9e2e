import Marma.Economy
import Marma.Shell

UINavigationButton {
    property alias name: button.objectName
    property alias icon: button.icon
    property alias text: button.text

    width: button.width
    height: button.height
    navigationButton: button

    ShortcutButton { id: button }
}
