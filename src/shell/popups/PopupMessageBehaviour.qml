import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.Shell

PopupMessageBehaviourBase {
    id: view

    // An amount is shown large and gold.
    readonly property bool isAmount: /^[+0-9.KMB]+$/.test(words.text)

    objectName: "Message"
    active: false
    implicitWidth: 940
    implicitHeight: words.height
    label: words
    frame: plate

    Node {
        id: plate
        objectName: "Frame"
        anchors.fill: parent

        Pill { anchors.fill: parent }
    }

    Label {
        id: words
        anchors.verticalCenter: parent.verticalCenter
        width: view.width
        wrap: !view.isAmount
        inlinePictures: true
        size: view.isAmount ? 92 : 54
        color: view.isAmount ? Theme.gold : Theme.text
    }
}
