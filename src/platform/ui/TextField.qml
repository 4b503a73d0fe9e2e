import QtQuick
import Marma.Ui

TextFieldBase {
    id: field

    property alias text: editor.text
    property alias placeholder: hint.text
    property alias maxLength: editor.maximumLength
    property alias size: hint.size
    property int align: Text.AlignHCenter
    property bool digitsOnly: false
    property bool password: false

    implicitWidth: 800
    implicitHeight: 144
    input: editor
    blocksTouches: true

    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }

    Pill {
        anchors.fill: parent
        radius: 36
        border.width: editor.activeFocus ? 6 : Theme.border
        border.color: editor.activeFocus ? Theme.gold : Theme.outline
    }

    Label {
        id: hint

        active: editor.displayText === "" && !editor.activeFocus
        anchors.fill: parent
        anchors.leftMargin: editor.leftPadding
        anchors.rightMargin: editor.rightPadding
        size: 54
        bold: false
        align: field.align
        color: Theme.muted
    }

    TextInput {
        id: editor

        anchors.fill: parent
        leftPadding: 36
        rightPadding: 36
        clip: contentWidth > hint.width
        enabled: field.interactable && field.visible
        color: field.interactable ? Theme.text : Theme.muted
        selectionColor: Theme.opponent
        selectByMouse: true
        font.family: Theme.textFont
        font.pixelSize: hint.size
        font.bold: true
        horizontalAlignment: field.align
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        validator: field.digitsOnly ? digits : null
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        cursorDelegate: Rectangle {
            visible: editor.activeFocus
            width: 5
            color: Theme.gold
        }
    }
}
