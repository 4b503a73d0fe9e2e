import QtQuick
import Marma.Scene
import Marma.Ui

// Every widget of the kit on one screen.
Node {
    anchors.fill: parent

    Backdrop {}

    ColumnGroup {
        width: parent.width
        padding: Theme.margin
        spacing: Theme.gap

        RowGroup {
            spacing: Theme.gap

            Pill { Label { anchors.fill: parent; inlinePictures: true; text: "<sprite=0>12.3K" } }
            Pill { Label { anchors.fill: parent; leftToRight: true; text: "4 / 7" } }
            IconButton { icon: "icons/settings" }
            IconButton { icon: "icons/close"; tone: ButtonBase.Red }
            IconButton { icon: "icons/plus"; tone: ButtonBase.Green; round: false }
        }

        Title { text: "مرمى"; size: 170 }
        Button { text: "العب"; icon: "icons/ticket"; width: 830; height: 250 }

        GridGroup {
            columns: 3
            spacing: Theme.gap
            cellSize: Qt.size(376, 150)

            Button { text: "مع صاحبك"; tone: ButtonBase.Navy }
            Button { text: "250<sprite name=GEM>"; tone: ButtonBase.Green; inlinePictures: true }
            Button { text: "انسحب"; tone: ButtonBase.Red }
            Button { text: "شارك"; tone: ButtonBase.Blue; icon: "icons/share" }
            Button { text: "فرناندو توريس"; tone: ButtonBase.Paper }
            Button { text: "كمّل"; interactable: false }
        }

        Item { width: 1; height: 70 }

        DialogFrame {
            id: dialog

            title: "الإعدادات"
            height: controls.height

            ColumnGroup {
                id: controls

                width: parent.width
                sidePadding: Theme.margin
                topPadding: dialog.contentTop
                bottomPadding: Theme.margin
                spacing: 20
                stretch: true

                ToggleGroup {
                    height: tabs.height

                    RowGroup {
                        id: tabs
                        width: parent.width
                        spacing: 20
                        stretch: true

                        Toggle { text: "هجوم"; icon: "icons/class_Attacking"; isOn: true }
                        Toggle { text: "معرفة"; icon: "icons/class_Knowledge" }
                        Toggle { text: "تكتيك" }
                    }
                }

                Label { wrap: true; title: true; size: 64; text: "مين سجّل هدف الفوز في نهائي كأس العالم 2010 مع FIFA؟" }
                Label { wrap: true; height: 110; color: Theme.muted; text: "3 أهداف في شوط واحد، وسطر طويل لازم يصغر لحد ما يدخل كله في مكانه من غير ما يتقص منه ولا حرف واحد" }
                Slider { value: 0.6 }
                ProgressBar { value: 0.35; tone: ButtonBase.Green }

                RowGroup {
                    spacing: 20
                    stretch: true

                    TextField { placeholder: "اكتب اسمك" }
                    TextField { text: "صقر_النيل" }
                }

                ScrollView {
                    height: 200
                    horizontal: true

                    RowGroup {
                        height: parent.height
                        spacing: Theme.gap

                        PictureView { picture: "icons/ball"; width: 190; height: 190 }
                        PictureView { picture: "fx/star"; width: 190; height: 190; tint: Theme.mint }
                        PictureView { picture: "icons/coin"; width: 190; height: 190; fill: 0.7; fillMethod: PictureViewBase.Clockwise }
                        PictureView { picture: "icons/gem"; width: 190; height: 190; fill: 0.6 }
                        PictureView { picture: "icons/trophy"; width: 190; height: 190 }
                    }
                }
            }
        }
    }
}
