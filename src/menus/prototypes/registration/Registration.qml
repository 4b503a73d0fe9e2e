import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MenusPrototypes

Node {
    objectName: "Registration"
    anchors.fill: parent

    Profile_Controller {}
    Profile_APIs {}

    Register_Screen {
        objectName: "RegisterForm"
        anchors.fill: parent
        email: emailField
        name: nameField
        userName: userNameField
        password: passwordField
        registerButton: register
        profileScreen: profile

        DialogFrame {
            anchors.centerIn: parent
            height: 1120
            title: "حساب جديد"

            ColumnGroup {
                x: 80
                y: 150
                width: parent.width - 160
                spacing: 40
                stretch: true

                TextField { id: emailField; objectName: "Email"; placeholder: "الإيميل" }
                TextField { id: nameField; objectName: "Name"; placeholder: "اسمك (اختياري)" }
                TextField { id: userNameField; objectName: "UserName"; placeholder: "اسم المستخدم" }
                TextField { id: passwordField; objectName: "Password"; placeholder: "كلمة السر"; password: true }
                Button { id: register; objectName: "Register"; text: "سجّل" }
            }
        }
    }

    Profile_Screen {
        anchors.fill: parent
        playerId: idText
        email: emailText
        userName: userNameText

        DialogFrame {
            id: profile
            objectName: "ProfileCard"
            anchors.centerIn: parent
            height: 900
            title: "أهلاً بيك"
            active: false

            PictureView { anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 320; height: 320; picture: "cosmetics/AVATAR_FULLAVATAR__DEFAULT0" }
            Title { id: userNameText; objectName: "ShownUserName"; x: 60; y: 500; width: parent.width - 120 }
            Label { id: emailText; objectName: "ShownEmail"; x: 60; y: 660; width: parent.width - 120; leftToRight: true }
            Label { id: idText; objectName: "ShownId"; x: 60; y: 750; width: parent.width - 120; leftToRight: true; color: Theme.muted }
        }
    }
}
