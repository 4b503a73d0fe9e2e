/*
 * Spins the coin at an even rate while it grows to full size, then shrinks to half.
 */
#include "matchview/animations/CoinAnimation.h"

#include "platform/tween/Tween.h"

namespace marma {

Task<> CoinAnimation::FlipCoin(bool head) {
  // An odd count turns the other face up: 19 half-turns end at 3420 degrees.
  const int halfTurns = head ? 19 : 20;
  const Seconds flight(_flipDuration * halfTurns);
  const Vec3 landed{180.f * halfTurns, 0, 0};
  co_await Sequence(*this)
      .Append(Tween::Scale(*this, 1).For(flight / 2))
      .Join(Tween::LocalRotate(*this, landed).From(0).WholeAngle().For(flight).Eased(Ease::Linear))
      .Insert(flight / 2, Tween::Scale(*this, 0.5f).For(flight / 2));
}

}  // namespace marma
