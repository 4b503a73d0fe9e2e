import QtQuick
import Marma.Ui

DropdownBase {
    id: dropdown

    implicitWidth: 600
    implicitHeight: Theme.touchSize
    z: unfolded ? 1 : 0

    Pill {
        anchors.fill: parent
        radius: 36
        border.color: dropdown.unfolded ? Theme.gold : Theme.outline
    }

    Label {
        anchors.fill: parent
        anchors.leftMargin: 110
        anchors.rightMargin: 36
        align: Text.AlignRight
        text: dropdown.options[dropdown.index] ?? ""
    }

    PictureView {
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        picture: "icons/forward"
        rotation: dropdown.unfolded ? 90 : -90
    }

    Panel {
        active: dropdown.unfolded
        y: dropdown.height + 8
        width: dropdown.width
        height: list.height
        radius: 36

        ColumnGroup {
            id: list

            width: parent.width
            stretch: true

            Repeater {
                model: dropdown.options

                ButtonBase {
                    id: option

                    required property int index
                    required property string modelData

                    objectName: "Option" + index
                    height: Theme.touchSize
                    onClicked: dropdown.choose(index)

                    Label {
                        anchors.fill: parent
                        anchors.leftMargin: 36
                        anchors.rightMargin: 36
                        align: Text.AlignRight
                        text: option.modelData
                        color: option.index === dropdown.index ? Theme.gold : Theme.text
                    }
                }
            }
        }
    }
}
