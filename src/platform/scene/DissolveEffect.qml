import QtQuick

// Draws its source tinted, and burnt away from a glowing edge as the amount falls from 1 to 0.
ShaderEffect {
    property var source
    property color tint: "white"
    property color edge: "#ffb030"
    property real amount: 1
    readonly property real aspect: height > 0 ? width / height : 1

    fragmentShader: "qrc:/shaders/dissolve.frag.qsb"
}
