#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
  mat4 qt_Matrix;
  float qt_Opacity;
  float inverted;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D shape;

void main() {
  float covered = texture(shape, qt_TexCoord0).a;
  fragColor = texture(source, qt_TexCoord0) * mix(covered, 1.0 - covered, inverted) * qt_Opacity;
}
