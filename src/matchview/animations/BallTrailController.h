#pragma once

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Trail.h"
#include "rules/PerPlayer.h"

namespace marma {

/// Kicks a ball from a card to whatever the card acts on, so that the eye follows cause to effect.
class BallTrailController : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(BallTrailControllerBase)
  PART(Trail, trail)
  PART(Sprite, ball)
  SETTING(QColor, redStartColor)
  SETTING(QColor, redEndColor)
  SETTING(QColor, blueStartColor)
  SETTING(QColor, blueEndColor)

 public:
  static inline Event<> BallPass;

  using WorldNode::WorldNode;

  void SetSprites(const PerPlayer<Picture>& balls) { _ballsSprites = balls; }
  void SetTrailColor(bool isMainPlayer);
  Task<> MoveTrail(int playerId, bool isMainPlayer, Vec3 startPoint, Vec3 endPoint);

  /// While paused, a flight waits at its start.
  void Pause() { _isPaused = true; }
  void Resume() { _isPaused = false; }
  bool IsPaused() const { return _isPaused; }
  bool IsRunning() const { return _isRunning; }
  Task<> AwaitCompletion();

 private:
  PerPlayer<Picture> _ballsSprites;
  bool _isPaused = false;
  bool _isRunning = false;
};

}  // namespace marma
