#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
  mat4 qt_Matrix;
  float qt_Opacity;
  float amount;
  float aspect;
  vec4 tint;
  vec4 edge;
};
layout(binding = 1) uniform sampler2D source;

const float kEdgeWidth = 0.09;

float hash(vec2 cell) {
  return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float noise(vec2 point) {
  vec2 cell = floor(point);
  vec2 blend = smoothstep(0.0, 1.0, fract(point));
  return mix(mix(hash(cell), hash(cell + vec2(1, 0)), blend.x),
             mix(hash(cell + vec2(0, 1)), hash(cell + vec2(1, 1)), blend.x), blend.y);
}

void main() {
  vec4 colour = texture(source, qt_TexCoord0) * tint;
  if (amount < 1.0) {
    // Each point has its moment to burn: by chance, and sooner near the bottom.
    vec2 point = qt_TexCoord0 * vec2(aspect, 1.0);
    float moment = 0.4 * noise(point * 7.0) + 0.2 * noise(point * 21.0) + 0.4 * qt_TexCoord0.y;
    float left = amount * (1.0 + kEdgeWidth) - moment;
    colour.rgb = mix(edge.rgb * colour.a, colour.rgb, smoothstep(0.3 * kEdgeWidth, kEdgeWidth, left));
    colour *= smoothstep(0.0, 0.01, left);
  }
  fragColor = colour * qt_Opacity;
}
