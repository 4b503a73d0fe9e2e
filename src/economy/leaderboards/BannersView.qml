import QtQuick
import Marma.Economy
import Marma.Ui

BannersViewBase {
    width: 340
    height: 420
    userName: name
    scoreText: score
    rankText: rank
    avatar: face
    bannerImage: banner
    bannerGlow: glow

    PictureView { id: glow; anchors.centerIn: face; width: 360; height: 360; tint: Theme.gold; opacity: 0.7 }
    PictureView { id: banner; y: 100; width: 340; height: 320 }
    PictureView { id: face; objectName: "Avatar"; x: 85; width: 170; height: 170 }
    Label { id: name; objectName: "UserName"; x: 24; y: 172; width: 292; height: 64; size: 42; color: rank.color; elides: true }
    Pill { x: 90; y: 244; width: 160; height: 68; border.width: 0 }
    Label { id: score; objectName: "ScoreText"; x: 104; y: 244; width: 132; height: 68; size: 46 }
    Label { id: rank; objectName: "RankText"; y: 314; width: parent.width; height: 90; size: 68 }
}
