#pragma once

#include "platform/ui/Selectable.h"

namespace marma {

/// A value in a range, growing from right to left. `Slider.qml` is dragged; `ProgressBar.qml` only shows it.
class Slider : public Selectable {
  Q_OBJECT
  QML_NAMED_ELEMENT(SliderBase)
  Q_PROPERTY(float value MEMBER _value NOTIFY valueChanged)
  Q_PROPERTY(float minimum MEMBER _minimum NOTIFY valueChanged)
  Q_PROPERTY(float maximum MEMBER _maximum NOTIFY valueChanged)
  Q_PROPERTY(float share READ Share NOTIFY valueChanged)
  /// How far inside each end the handle's middle stops.
  TUNING(qreal, inset, 0)

 public:
  explicit Slider(QQuickItem* parent = nullptr);

  Event<float> ValueChanged;

  float Value() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value);
  /// How much of the range is filled, 0 to 1.
  float Share() const;

 signals:
  void valueChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  float _value = 0;
  float _minimum = 0;
  float _maximum = 1;
};

}  // namespace marma
