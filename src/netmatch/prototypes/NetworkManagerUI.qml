import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.NetMatchPrototypes

NetworkManagerUIBase {
    objectName: "NetworkManagerUI"
    anchors.fill: parent
    hostButton: host
    clientButton: client

    DialogFrame {
        anchors.centerIn: parent
        height: 600
        title: "جرّب جهازين"

        ColumnGroup {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            spacing: Theme.margin

            Button { id: host; objectName: "HostButton"; width: 800; text: "افتح ماتش" }
            Button { id: client; objectName: "ClientButton"; width: 800; text: "ادخل الماتش"; tone: ButtonBase.Blue }
        }
    }
}
