import QtQuick

// Draws its source where the stencil item draws, or everywhere else. The stencil itself is not seen.
ShaderEffect {
    id: effect

    property var source
    property Item stencil
    property real inverted: 0
    readonly property ShaderEffectSource shape: ShaderEffectSource {
        parent: effect
        visible: false
        sourceItem: effect.stencil
        hideSource: true
        mipmap: true
    }

    fragmentShader: "qrc:/shaders/mask.frag.qsb"
}
