#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
  mat4 qt_Matrix;
  float qt_Opacity;
  vec4 tint;
  float fill;
  float method;
};
layout(binding = 1) uniform sampler2D source;

const float kTurn = 6.2831853;

// How far along the fill this point lies, for each PictureView::FillMethod in turn.
float Progress(vec2 point) {
  if (method < 0.5) return 1.0 - point.x;
  if (method < 1.5) return point.x;
  if (method < 2.5) return 1.0 - point.y;
  if (method < 3.5) return point.y;
  float clockwise = fract(atan(point.x - 0.5, 0.5 - point.y) / kTurn);
  return method < 4.5 ? clockwise : 1.0 - clockwise;
}

void main() {
  float shown = fill >= 1.0 || Progress(qt_TexCoord0) < fill ? qt_Opacity : 0.0;
  fragColor = texture(source, qt_TexCoord0) * tint * shown;
}
