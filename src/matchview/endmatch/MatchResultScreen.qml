import QtQuick
import Marma.Economy
import Marma.Scene
import Marma.Shell
import Marma.Ui
import Marma.MatchView

MatchResultScreenBase {
    component Outcome: Node {
        id: outcome

        property alias emblem: picture.picture
        property alias headline: headline.text
        property alias remark: remark.text
        property color color

        width: parent.width; height: 940
        active: false

        Item {
            width: parent.width; height: 620

            Sunburst { width: 1300; tint: outcome.color; opacity: 0.35 }
            PictureView {
                id: picture
                anchors.centerIn: parent
                width: 620; height: 620
                NumberAnimation on scale { running: outcome.visible; from: 0; to: 1; duration: 700; easing.type: Easing.OutBack }
            }
        }
        Title { id: headline; y: 600; width: parent.width; size: 150; color: outcome.color; shadow: Theme.ink }
        Label { id: remark; y: 836; width: parent.width; size: 52 }
    }
    component Side: Item {
        property alias avatar: banner
        property alias name: name

        width: 340; height: parent.height

        PlayerBannerView { id: banner; x: 55; y: 36; width: 230; height: 230 }
        Label { id: name; x: 20; y: 276; width: 300; height: 80; size: 44; elides: true }
    }
    component Reward: Node {
        property alias icon: symbol.picture

        width: 300; height: 130
        active: false

        Pill { anchors.fill: parent; border.color: Theme.gold }
        PictureView { id: symbol; x: 182; y: 14; width: 102; height: 102 }
        Label { x: 26; width: 150; height: parent.height; size: 64; color: Theme.gold }
    }
    component Extra: Button { width: 378; height: 150; tone: ButtonBase.Navy; size: 46 }

    objectName: "MatchResultScreen"
    anchors.fill: parent
    active: false
    blocksTouches: true
    win: won
    lose: lost
    draw: drawn
    roundsResultButton: roundsButton
    continueButton: home
    rateUsButton: rate
    shareButton: share
    roundsScreen: rounds
    scoresText: [ownScore.label, opponentScore.label]
    mainPlayerAvatars: [own.avatar]
    opponentPlayerAvatars: [opponent.avatar]
    playerName: own.name
    opponentName: opponent.name
    screenShotClass: screenshot
    coins: coinRow
    gems: gemRow
    endMatchMultiplyRewardsButton: multiply
    settling: waiting

    Backdrop {}
    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.62 }
    Confetti { anchors.fill: parent; active: won.active }

    Item {
        id: page

        // What a screen taller than 16:9 adds to each gap.
        readonly property real slack: (parent.height - 2283) / 8

        anchors.centerIn: parent
        width: 1188; height: home.y + home.height

        Outcome { id: won; objectName: "Win"; emblem: "moments/win"; color: Theme.gold; headline: "كسبت!"; remark: "ماتش كبير يا كابتن" }
        Outcome { id: lost; objectName: "Lose"; emblem: "moments/loss"; color: Theme.muted; headline: "خسرت"; remark: "ولا يهمك، تتعوّض الماتش الجاي" }
        Outcome { id: drawn; objectName: "Draw"; emblem: "moments/draw"; color: Theme.mint; headline: "تعادل"; remark: "راس براس لآخر دقيقة" }

        Panel {
            id: board
            y: won.height + 20 + page.slack
            width: parent.width; height: 380

            Side { id: own; objectName: "OwnSide"; x: parent.width - width }
            ScoreTile { id: ownScore; objectName: "OwnTotal"; x: 612; y: 70; own: true }
            ScoreTile { id: opponentScore; objectName: "OpponentTotal"; x: 356; y: 70 }
            Side { id: opponent; objectName: "OpponentSide" }
        }

        Item {
            id: rewards
            y: board.y + board.height + 50 + page.slack
            width: parent.width; height: 200

            RowGroup {
                anchors.centerIn: parent
                spacing: Theme.gap
                alignment: Qt.AlignCenter

                Reward { id: coinRow; objectName: "Coins"; icon: "icons/coin" }
                Reward { id: gemRow; objectName: "Gems"; icon: "icons/gem" }
                EndMatchMultiplyRewardsButton { id: multiply; width: 500 }
            }
        }

        RowGroup {
            id: extras
            y: rewards.y + rewards.height + 50 + page.slack
            spacing: 27

            Extra { id: roundsButton; objectName: "RoundsButton"; icon: "icons/whistle"; text: "الأدوار" }
            Extra { id: share; objectName: "ShareButton"; icon: "icons/share"; text: "شارك" }
            Extra { id: rate; objectName: "RateUsButton"; icon: "icons/star"; text: "قيّمنا" }
        }
        Button {
            id: home
            objectName: "ContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: extras.y + extras.height + 60 + page.slack
            width: 820; height: 220
            text: "كمّل"
        }
    }

    RoundsScreen { id: rounds }
    Screenshot { id: screenshot }

    // Over the rest, while the server is asked again for the match's result.
    Node {
        id: waiting
        objectName: "Settling"
        anchors.fill: parent
        active: false
        blocksTouches: true

        Backdrop {}
        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.62 }

        Column {
            anchors.centerIn: parent
            width: 1100
            spacing: 60

            PictureView {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260; height: 260
                picture: "icons/ball"
                RotationAnimation on rotation { running: waiting.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 1600 }
            }
            Panel {
                width: parent.width; height: 460

                Title { y: 50; width: parent.width; size: 96; color: Theme.gold; shadow: Theme.ink; text: "لحظة يا كابتن…" }
                Label {
                    objectName: "SettlingText"
                    x: 60; y: 210
                    width: parent.width - 120; height: 200
                    size: 52
                    wrap: true
                    text: "السيرفر مش بيرد وإحنا بنسجّل نتيجتك.\nبنحاول تاني، خليك معانا."
                }
            }
        }
    }
}
