import QtQuick
import Marma.Scene
import Marma.Ui

// A letter is slow to draw the first time. This draws them all off the screen, a face at a time.
Node {
    id: warmUp

    // Three of a letter in a row take its first, middle and last form.
    readonly property string letters: Array.from("ابتثجحخدذرزسشصضطظعغفقكلمنهويىةءئؤأإآ")
        .map(letter => letter.repeat(3) + " " + letter + " ب" + letter)
        .join(" ") + " لا بلا لأ بلأ لإ بلإ لآ بلآ الله لله بـ بّ بًا بُ بِ بَ بِّ بُّ بَّ 0123456789 ؟!،.:+-/()«»\"_"
    property int step

    objectName: "GlyphWarmUp"
    x: -1000

    NumberAnimation on step { to: 10; duration: 500 }

    Repeater {
        model: [Theme.textFont, Theme.titleFont]

        Text {
            required property int index
            required property string modelData

            anchors.right: parent.right
            text: warmUp.step > 2 * index ? warmUp.letters : ""
            textFormat: Text.PlainText
            font { family: modelData; bold: true; pixelSize: Theme.bodySize }
        }
    }
}
