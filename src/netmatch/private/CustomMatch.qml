import QtQuick
import Marma.Shell
import Marma.Ui

// Where a private match begins: host one, or join one.
UIMainScreen {
    objectName: "CustomMatch"
    anchors.fill: parent

    component Way: Panel {
        id: way

        property string target
        property string icon
        property string hint
        property alias text: go.text
        property alias tone: go.tone

        width: 1120
        height: 420

        PictureView { x: parent.width - width - 50; y: 90; width: 240; height: 240; picture: way.icon }
        Label { x: 50; y: 26; width: 740; height: 160; wrap: true; size: 46; text: way.hint }

        UINavigationButton {
            x: 50
            y: 200
            width: 740
            height: 176
            navigationButton: go
            targetScreenKey: way.target

            Button { id: go; objectName: way.target + "Button"; anchors.fill: parent }
        }
    }

    Backdrop {}

    UINavigationButton {
        x: parent.width - width - 48
        y: Theme.headerHeight + 36
        width: 144
        height: 144
        navigationButton: home
        targetScreenKey: "Play"

        IconButton { id: home; objectName: "HomeButton"; anchors.fill: parent; icon: "icons/back" }
    }

    ColumnGroup {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (Theme.headerHeight - Theme.footerHeight) / 2
        width: parent.width
        spacing: 40

        Title { height: 180; text: "العب مع صاحبك"; size: 84 }
        Rivals {}
        Label { text: "ماتش ودّي، من غير تذاكر"; size: 52 }
        Way { target: "CustomCreate"; icon: "icons/stadium"; text: "افتح ملعب"; hint: "خد كود وابعته لصاحبك" }
        Way { target: "CustomJoin"; icon: "icons/friend"; text: "ادخل بكود"; tone: ButtonBase.Blue; hint: "صاحبك فتح ملعب وبعتلك الكود؟" }
    }
}
