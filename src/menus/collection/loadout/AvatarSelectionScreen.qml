import QtQuick
import Marma.Menus

AvatarSelectionScreenBase {
    objectName: "AvatarUpdateScreen"
    anchors.fill: parent
    fadeInTime: 0.2
    fadeOutTime: 0.2
    saveButton: showcase.saveButton
    avatarsGrid: avatars
    placedAvatarCard: showcase.card
    placedAvatarImage: showcase.image

    CollectionHeading { title: "الشخصية"; hint: "اختار الصورة اللي خصمك هيشوفها، وبعدين احفظ" }
    LoadoutShowcase { id: showcase; cardName: "AvatarCard"; imageName: "OutputAvatar" }
    GridList {
        below: showcase

        CosmeticItemContainer { id: avatars; objectName: "AvatarsGrid"; itemsTypes: ["AVATAR_FULLAVATAR"]; title: "شخصياتك"; icon: "icons/avatar" }
    }
}
