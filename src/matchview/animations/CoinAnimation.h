#pragma once

#include "platform/core/Task.h"
#include "platform/scene/WorldNode.h"

namespace marma {

/// The coin of a toss. It rests tails up.
class CoinAnimation : public WorldNode {
  Q_OBJECT
  QML_NAMED_ELEMENT(CoinAnimationBase)
  /// The seconds of one half-turn.
  TUNING(double, flipDuration, 0.5)

 public:
  using WorldNode::WorldNode;

  Task<> FlipCoin(bool head);
};

}  // namespace marma
