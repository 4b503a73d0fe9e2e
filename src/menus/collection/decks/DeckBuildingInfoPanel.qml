import QtQuick
import Marma.Menus
import Marma.Shell
import Marma.Ui

UIPanel {
    objectName: "DeckBuildingInfoPanel"
    anchors.fill: parent

    DialogFrame {
        id: dialog
        anchors.centerIn: parent
        height: rules.y + rules.height + Theme.margin
        title: "إزاي تبني دكة؟"

        ColumnGroup {
            id: rules
            y: dialog.contentTop
            width: dialog.width
            spacing: 20

            Repeater {
                model: [
                    { icon: "icons/deck", text: "الدكة فيها من 12 لـ 16 كارت، وهي اللي بتسحب منها في الماتش." },
                    { icon: "icons/hand", text: "دوس على كارت تحت عشان تضيفه، وعلى كارت فوق عشان تشيله." },
                    { icon: "cardparts/gem_Epic", text: "نسختين بالكتير من أي كارت، ونسخة واحدة من الكارت الدهبي." },
                    { icon: "icons/card_back", text: "اقلب الزرار عشان تختار ضهر الكروت اللي خصمك هيشوفه." },
                    { icon: "icons/pack", text: "عايز كروت أكتر؟ افتح باكات أو اصنعها في الورشة." }
                ]

                RowGroup {
                    id: rule

                    required property var modelData

                    spacing: 36

                    PictureView { width: 140; height: 140; picture: rule.modelData.icon }
                    Label { width: 860; height: 200; wrap: true; align: Text.AlignRight; text: rule.modelData.text }
                }
            }
        }
    }
}
