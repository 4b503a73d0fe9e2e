import QtQuick
import Marma.Scene

Node {
    objectName: "BootScene"

    Image {
        anchors.fill: parent
        source: Pictures.url("backdrops/stadium")
        fillMode: Image.PreserveAspectCrop
        mipmap: true
    }

    Item {
        objectName: "Logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2
        width: 900
        height: 500

        Repeater {
            model: [{ drop: 22, ink: "#b97a06" }, { drop: 0, ink: "#ffc93c" }]

            Text {
                required property var modelData
                anchors.centerIn: parent
                anchors.verticalCenterOffset: modelData.drop
                text: "مرمى"
                color: modelData.ink
                font { family: "Lemonada"; pixelSize: 290; bold: true }
                renderTypeQuality: Text.VeryHighRenderTypeQuality
            }
        }
    }

    Image {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 440
        source: Pictures.url("icons/ball")
        sourceSize: Qt.size(260, 260)
        mipmap: true
    }
}
