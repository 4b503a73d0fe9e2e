#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Node.h"

namespace marma {

/// Sparks, dust or confetti, thrown from the node's rectangle on the frame clock. On the board, put it in a Flat.
/// Lengths are pixels, times seconds and angles degrees; each particle strays a little from the values given.
class Particles : public Node {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, picture)
  /// Whether it plays each time it is enabled.
  TUNING(bool, autoPlay, true)
  /// How many Play throws at once.
  TUNING(int, burst, 0)
  /// How many a second, while playing.
  TUNING(float, rate, 0)
  TUNING(float, life, 1)
  TUNING(float, size, 48)
  TUNING(float, endSize, 16)
  TUNING(float, speed, 400)
  /// Anticlockwise from the right.
  TUNING(float, direction, 90)
  /// To either side of the direction.
  TUNING(float, spread, 180)
  TUNING(float, gravity, 0)
  TUNING(float, spin, 180)
  TUNING(QColor, tint, Qt::white)
  /// If any are given, each particle takes one of these in place of the tint.
  TUNING(QStringList, colors, {})

 public:
  explicit Particles(QQuickItem* parent = nullptr);

  /// Throws the burst, and keeps up the rate until Stop.
  void Play();
  /// Those in the air fly on.
  void Stop() { _isPlaying = false; }
  int Count() const { return static_cast<int>(_particles.size()); }
  /// The colour of those thrown from now on.
  Color Tint() const { return FromQt(_tint); }
  void SetTint(Color tint) { _tint = ToQt(tint); }

 protected:
  QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

 private:
  struct Particle {
    Vec2 origin;
    Vec2 velocity;
    float angle;
    float spin;
    float scale;
    float life;
    QRgb colour;
    float age = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void Throw();

  std::vector<Particle> _particles;
  Random _random;
  float _due = 0;
  bool _isPlaying = false;
};

}  // namespace marma
