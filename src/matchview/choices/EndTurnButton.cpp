/*
 * Slides the pass button in after a delay and out at once, by playing one paused tween forwards or
 * backwards.
 */
#include "matchview/choices/EndTurnButton.h"

namespace marma {

void EndTurnButton::OnCreated() {
  _buttonTween = Tween::LocalMoveY(*_endPlayingPhaseButton, 0).From(120).For(250ms).Eased(Ease::InOutSine).Paused();
  _endPlayingPhaseButton->Clicked.Subscribe(*this, &EndTurnButton::EndPlayingPhase);
}

void EndTurnButton::SetShown(bool shown) {
  if (!shown) {
    // Otherwise a show still in its 800 ms delay would slide the button in after the hide.
    _pendingShow.Cancel();
    _buttonTween.PlayBackwards();
  } else if (_isSkippable) {
    _pendingShow = Show();
  }
}

Task<> EndTurnButton::Show() {
  co_await Delay(800ms);
  _buttonTween.PlayForward();
}

void EndTurnButton::EndPlayingPhase() {
  // Presses during a slide are dropped.
  if (!_buttonTween.IsPlaying()) EndingPlayingPhase.Raise();
}

}  // namespace marma
