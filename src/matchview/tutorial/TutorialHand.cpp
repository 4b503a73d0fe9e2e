/*
 * Builds the tween sequences for a drag and a click on a common frame that shows the hand at the
 * start and hides it at the end.
 */
#include "matchview/tutorial/TutorialHand.h"

namespace marma {
namespace {

constexpr Vec3 kScalingAxis{1, 1, 0};
constexpr Vec3 kHandRaised = kScalingAxis * 1.2f;
constexpr Vec3 kHandPressed = kScalingAxis * 0.8f;

}  // namespace

Sequence TutorialHand::Gesture(Vec3 position) {
  // Placing the hand waits for the sequence to start, so building a gesture does not show it yet.
  return Sequence(*this)
      .OnStart([this, position] {
        SetActive(true);
        SetPosition(position);
        SetLocalScale(kHandRaised);
      })
      .OnComplete([this] { SetActive(false); });
}

Sequence TutorialHand::Drag(Vec3 startPosition, Vec3 endPosition, Seconds duration) {
  // A 2 s drag moves for 1.6 s, and presses and lets go for 0.4 s each, 2.4 s in all.
  const Seconds moving = MovementDurationFactor * duration;
  return Gesture(startPosition)
      .Append(Tween::Scale(*this, kHandPressed).From(kHandRaised).For(duration - moving).Eased(Ease::Linear))
      .Append(Tween::Move(*this, endPosition).From(startPosition).For(moving).Eased(Ease::Linear))
      .Append(Tween::Scale(*this, kHandRaised).From(kHandPressed).For(duration - moving).Eased(Ease::Linear));
}

Sequence TutorialHand::Click(Vec3 position) {
  return Gesture(position)
      .Append(Tween::Scale(*this, kHandRaised).For(400ms))
      .Append(Tween::Scale(*this, kHandPressed).For(400ms))
      .AppendInterval(400ms);
}

void TutorialHand::StopHand() {
  Tween::CompleteAll(*this);
  // Hides the hand even when no gesture was running.
  SetActive(false);
}

}  // namespace marma
