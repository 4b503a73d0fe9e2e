import QtQuick
import Marma.Menus
import Marma.Ui

// Ends a form; faint until the form is complete.
Button {
    objectName: "ContinueButton"
    anchors.horizontalCenter: parent.horizontalCenter
    width: 760
    height: 190
    interactable: false
    label.color: interactable ? colors.text : Theme.text
    label.opacity: interactable ? 1 : 0.25
}
