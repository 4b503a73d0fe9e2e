/*
 * Builds the flip once and keeps it paused, so that Reveal and UnReveal play the same sequence
 * forwards and backwards.
 */
#include "matchview/prototypes/TestAnimations.h"

#include "platform/core/Log.h"

namespace marma {

void TestAnimations::OnStarted() {
  constexpr float kLift = 4;
  _flip = Sequence(*this)
              .Append(Tween::LocalRotate(*_card, {-20, 0, 0}).Relative().For(500ms))
              .Join(Tween::LocalMoveZ(*_card, -kLift).Relative().For(500ms).Eased(Ease::InExpo))
              .Append(Tween::LocalRotate(*_card, {}).For(500ms).Eased(Ease::InOutQuint))
              .Append(Tween::LocalMoveZ(*_card, kLift).Relative().For(500ms).After(300ms).Eased(Ease::InExpo))
              .Append(Tween::ShakePosition(*_card, {.strength = Vec3::All(0.1f)}).For(500ms))
              .Paused();
  Spawn(Reveal());
}

Task<> TestAnimations::Reveal() {
  co_await Delay(2s);
  _flip.PlayForward();
  Log::Info("Reveal");
}

void TestAnimations::UnReveal() {
  _flip.PlayBackwards();
  Log::Info("UnRevealed");
}

}  // namespace marma
