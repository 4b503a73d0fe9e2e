import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

DescriptionBase {
    width: 1040
    height: 176
    descriptionImage: picture
    keyword: keyword
    meaning: meaning

    Panel { anchors.fill: parent; radius: 40 }
    PictureView { id: picture; objectName: "Description"; x: 890; y: 26; width: 124; height: 124 }
    Label { id: keyword; x: 36; y: 14; width: 830; title: true; size: 46; color: Theme.gold; align: Text.AlignRight }
    Label { id: meaning; x: 36; y: 88; width: 830; size: 44; align: Text.AlignRight }
}
