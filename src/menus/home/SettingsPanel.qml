import QtQuick
import Marma.Economy
import Marma.Menus
import Marma.Shell
import Marma.Ui

SettingsPanelBase {
    objectName: "SettingsPanel"
    anchors.fill: parent
    playerName: name
    playerDiscriminator: digits
    playerID: identity
    copiedConfirmationText: copied
    copyButton: copy
    musicHomeSlider: home.slider
    musicMatchSlider: match.slider
    musicCrowdSlider: crowd.slider
    musicSfxSlider: effects.slider

    component Volume: Item {
        property alias icon: symbol.picture
        property alias text: caption.text
        property alias name: bar.objectName
        readonly property alias slider: bar

        width: parent.width
        height: 150

        PictureView { id: symbol; anchors.right: parent.right; y: 37; width: 76; height: 76 }
        Label { id: caption; anchors.right: symbol.left; anchors.rightMargin: 24; width: 350; height: 150; size: 44; align: Text.AlignRight }
        Slider { id: bar; y: 9; width: 540 }
    }

    DialogFrame {
        id: frame

        anchors.centerIn: parent
        height: rows.y + rows.height + 60
        title: "الإعدادات"

        ColumnGroup {
            id: rows

            x: 60
            y: frame.contentTop
            width: parent.width - 2 * x
            spacing: 16

            RowGroup {
                width: parent.width
                alignment: Qt.AlignRight
                spacing: 36

                PlayerBannerView { width: 220; height: 220; useCachedAvatar: true }

                ColumnGroup {
                    Label { id: name; objectName: "PlayerName"; width: 740; height: 110; size: 68; align: Text.AlignRight; elides: true }
                    Label {
                        id: digits

                        objectName: "PlayerDiscriminator"
                        width: 740
                        height: 70
                        leftToRight: true
                        color: Theme.gold
                        align: Text.AlignRight
                    }
                }
            }

            Item {
                width: parent.width
                height: 220

                Pill { y: 32; width: parent.width - 156; height: 108; radius: 32 }
                Label {
                    id: identity

                    objectName: "PlayerId"
                    x: 28
                    y: 32
                    width: parent.width - 212
                    height: 108
                    leftToRight: true
                    bold: false
                    size: Theme.smallSize
                    color: Theme.muted
                }
                IconButton { id: copy; objectName: "CopyButton"; anchors.right: parent.right; y: 18; round: false; tone: ButtonBase.Blue; icon: "icons/copy" }
                Label { id: copied; objectName: "Copied"; y: 150; width: parent.width; text: "اتنسخ!"; size: 40; color: Theme.good; opacity: 0 }
            }

            Rectangle { width: parent.width; height: 4; color: Theme.outline }
            Volume { id: home; name: "MusicHomeSlider"; icon: "icons/music"; text: "مزيكا القايمة" }
            Volume { id: match; name: "MusicMatchSlider"; icon: "icons/music"; text: "مزيكا الماتش" }
            Volume { id: crowd; name: "MusicCrowdSlider"; icon: "icons/crowd"; text: "الجمهور" }
            Volume { id: effects; name: "MusicSfxSlider"; icon: "icons/sound"; text: "المؤثرات" }
        }
    }

    ScreenTimeAnalytics { screenName: "Settings" }
}
