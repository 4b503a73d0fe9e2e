import QtQuick
import Marma.Ui

Panel {
    id: notice

    required property bool hasPicture

    objectName: "ShareNotice"
    x: Theme.margin
    y: 220
    width: parent ? parent.width - 2 * Theme.margin : 0
    height: 190
    borderColor: Theme.gold

    Label {
        anchors.fill: parent
        anchors.margins: Theme.gap
        wrap: true
        text: notice.hasPicture ? "الصورة اتحفظت في مجلد الصور، والكلام اتنسخ" : "اتنسخ! الصقه وابعته لصاحبك"
    }
}
