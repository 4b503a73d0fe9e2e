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
        regularExpression: /[0-9٠-٩]*/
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
        anchors.fill: editor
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
        // A long text is cut off short of the rim.
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        leftPadding: 12
        rightPadding: 12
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
        // An Arabic keyboard types its own digits.
        onTextEdited: if (field.digitsOnly) text = text.replace(/[٠-٩]/g, digit => "٠١٢٣٤٥٦٧٨٩".indexOf(digit))
        cursorDelegate: Rectangle {
            visible: editor.activeFocus
            width: 5
            color: Theme.gold
        }
    }
}
