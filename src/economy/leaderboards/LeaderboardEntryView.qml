import QtQuick
import Marma.Economy
import Marma.Ui

LeaderboardEntryViewBase {
    width: 1080
    height: 128
    userName: name
    scoreText: score
    rankText: rank
    avatar: face
    rectImage: background

    PictureView { id: background; objectName: "RectImage"; anchors.fill: parent }
    Label { id: rank; objectName: "RankText"; x: 950; width: 116; height: parent.height; size: 54; color: Theme.gold }
    PictureView { id: face; objectName: "Avatar"; x: 836; y: 12; width: 104; height: 104 }
    Label { id: name; objectName: "UserName"; x: 250; width: 562; height: parent.height; align: Text.AlignRight; elides: true }
    Pill { x: 24; y: 24; width: 200; height: 80; border.width: 0 }
    Label { id: score; objectName: "ScoreText"; x: 40; width: 168; height: parent.height }
}
