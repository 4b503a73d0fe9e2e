#pragma once

#include <deque>

#include "platform/scene/Flat.h"

namespace marma {

class Ribbon;

/// A ribbon along the way that its node has just come, thinning out towards its tail.
class Trail : public Flat {
  Q_OBJECT
  QML_ELEMENT
  /// How long a point of the way stays lit, in seconds.
  TUNING(double, time, 0.3)
  /// At the head, in world units.
  TUNING(float, thickness, 0.4f)
  TUNING(QColor, startColor, Qt::white)
  TUNING(QColor, endColor, Qt::transparent)

 public:
  explicit Trail(QQuickItem* parent = nullptr);

  void SetColors(Color start, Color end);
  void Clear() { _way.clear(); }
  bool Project(const Sight& sight, const Placed&) override;

 private:
  struct Point {
    QVector3D position;
    double age = 0;
  };

  void OnDisabled() override { Clear(); }
  void OnLateUpdate() override;

  Ribbon* _ribbon;
  /// Newest first.
  std::deque<Point> _way;
};

}  // namespace marma
