import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

QuestionUIBase {
    id: panel

    component Holder: Node { width: 1140; height: 200; clip: true }
    component AffectingCard: UIActionCardBehaviour { width: 125; height: 175; active: false }

    objectName: "QuestionUI"
    timer: clock
    answerButtons: [first, second, third]
    questionText: question
    difficultyText: difficultyName
    stateText: verdict
    tagImage: tag
    difficultyTab: difficulty
    difficultyImage: gauge
    stateImage: badge
    flameImage: flame
    blockedImage: cover
    flameImageParent: flameDisc
    panelParent: container
    affectingCardParent: strip
    affectingCards: [card1, card2, card3, card4, card5, card6]
    difficultySprites: [0, 1, 2, 3, 4].map(level => "icons/difficulty_" + level)
    difficultyNames: ["سهل خالص", "سهل", "متوسط", "صعب", "للخبراء"]
    // In the order of QuestionState.
    stateSprites: ["icons/clock", "", "icons/check", "icons/cross", "icons/var", ""]

    Rectangle {
        anchors.fill: parent
        visible: container.active
        color: Theme.scrim
        opacity: Math.min(1, container.uniformScale)
    }

    Node {
        id: container
        objectName: "Container"
        anchors.centerIn: parent
        width: 1188; height: 1680
        active: false

        // The tabs rise from behind the question.
        Node {
            id: strip
            objectName: "Affecting Cards"
            x: 40; y: body.y - 186
            width: 410; height: 175

            RowGroup {
                readonly property int shown: [card1, card2, card3, card4, card5, card6].filter(card => card.active).length

                spacing: Math.min(12, (strip.width - shown * card1.width) / Math.max(1, shown - 1))
                AffectingCard { id: card1 }
                AffectingCard { id: card2 }
                AffectingCard { id: card3 }
                AffectingCard { id: card4 }
                AffectingCard { id: card5 }
                AffectingCard { id: card6 }
            }
        }

        Node {
            id: difficulty
            x: 770; y: body.y - 124
            width: 380; height: 110

            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.mint }
            PictureView { id: gauge; objectName: "Difficulty_Image"; x: 266; y: 6; width: 92; height: 92 }
            Label { id: difficultyName; x: 24; width: 232; height: parent.height; color: Theme.ink }
        }

        Panel { id: body; y: 200; width: parent.width; height: 660; radius: 60 }
        // All that belongs to the question, from the tabs above it down to its panel's edge, for a coach mark to light.
        Node { objectName: "Question_Area"; y: strip.y; width: parent.width; height: body.y + body.height - y }

        // It rises inside the panel, as a watermark in the corner.
        Item {
            x: 36; y: body.y + body.height - 150
            width: 120; height: 120
            clip: true
            PictureView { id: tag; objectName: "Tag_Image"; width: 120; height: 120; picture: "icons/ball"; opacity: 0.14 }
        }

        Label {
            id: question
            objectName: "Question_Text"
            anchors.fill: body
            anchors.margins: 64
            anchors.topMargin: 140
            wrap: true
            size: 72
        }

        Node {
            id: cover
            objectName: "QuestionBlocked_Image"
            anchors.fill: question
            active: false

            PictureView { anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 230; height: 230; picture: "icons/lock" }
            Label { y: 290; width: parent.width; size: Theme.headingSize; color: Theme.muted; text: "في كارت مأخّر السؤال عليك" }
        }

        Item {
            anchors.horizontalCenter: body.horizontalCenter
            anchors.verticalCenter: body.top
            width: 260; height: 260

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.ink }
            QuestionTimer { id: clock }
            PictureView { id: badge; objectName: "QuestionState_Image"; anchors.fill: parent; anchors.margins: 34; active: false }
            Node {
                id: flameDisc
                objectName: "Flame_Image"
                anchors.fill: parent
                anchors.margins: 12
                active: false

                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.paper }
                PictureView { id: flame; objectName: "Flame_Animation"; anchors.fill: parent; anchors.margins: 26; picture: "hud/flame" }
            }
        }

        Pill {
            anchors.centerIn: verdict
            visible: verdict.text !== ""
            width: verdict.width + 110; height: 116
            border.color: Theme.gold
        }
        Label {
            id: verdict
            objectName: "Verdict"
            anchors.horizontalCenter: body.horizontalCenter
            anchors.verticalCenter: body.bottom
            size: 54
            color: Theme.gold
        }

        ColumnGroup {
            objectName: "Answers"
            anchors.horizontalCenter: parent.horizontalCenter
            y: body.y + body.height + 100
            spacing: 36

            Holder { AnswerButton { id: first; objectName: "Answer1"; anchors.fill: parent } }
            Holder { AnswerButton { id: second; objectName: "Answer2"; anchors.fill: parent } }
            Holder { AnswerButton { id: third; objectName: "Answer3"; anchors.fill: parent } }
        }
    }
}
