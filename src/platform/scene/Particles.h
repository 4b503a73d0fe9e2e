#pragma once

#include "platform/scene/Node.h"

namespace marma {

/// Sparks, dust or confetti, thrown from the node's rectangle. On the board, put it in a Flat.
class Particles : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ParticlesBase)
  /// Whether it plays each time it is enabled.
  TUNING(bool, autoPlay, true)
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)
  Q_PROPERTY(bool playing MEMBER _isPlaying NOTIFY playingChanged)
  Q_PROPERTY(bool drawn READ IsDrawn CONSTANT)

 public:
  using Node::Node;

  /// Throws the burst, and keeps up the steady rate until Stop.
  void Play();
  /// Those in the air fly on.
  void Stop() { SetPlaying(false); }
  bool IsPlaying() const { return _isPlaying; }
  Color Tint() const { return FromQt(_tint); }
  void SetTint(Color tint);

 signals:
  void played();
  void tintChanged();
  void playingChanged();

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void SetPlaying(bool playing);
  static bool IsDrawn();

  QColor _tint = Qt::white;
  bool _isPlaying = false;
};

}  // namespace marma
