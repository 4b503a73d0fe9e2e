/*
 * Converts a drag into a value; a press is handled as a first move, so the value jumps to the
 * finger at once.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace marma {

Slider::Slider(QQuickItem* parent) : Selectable(parent) {
  setKeepMouseGrab(true);
}

void Slider::SetValue(float value) {
  // The inner max keeps the bounds in order when the maximum lies below the minimum.
  value = std::clamp(value, _minimum, std::max(_minimum, _maximum));
  if (value == _value) return;
  _value = value;
  emit valueChanged();
  ValueChanged.Raise(value);
}

float Slider::Share() const {
  return _maximum > _minimum ? std::clamp((_value - _minimum) / (_maximum - _minimum), 0.f, 1.f) : 0;
}

void Slider::mousePressEvent(QMouseEvent* event) {
  SetDown(IsInteractable());
  mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
  const qreal travel = width() - 2 * _inset;
  if (!IsDown() || travel <= 0) return;
  // With a width of 220 and an inset of 10, x = 60 is a quarter of the travel from the left, so
  // 0.75 of a 0 to 1 range.
  SetValue(std::lerp(_maximum, _minimum, static_cast<float>((event->position().x() - _inset) / travel)));
}

void Slider::mouseReleaseEvent(QMouseEvent*) {
  SetDown(false);
}

}  // namespace marma
