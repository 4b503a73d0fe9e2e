/*
 * Counts down one player's time frame by frame, and redraws the mask and the number until the time
 * runs out or the last setter stops it.
 */
#include "matchview/question/ActionsTimer.h"

#include "platform/tween/Tween.h"

namespace marma {

void ActionsTimer::SetTimer(Seconds time, int setterId) {
  _setterId = setterId;
  _elapsedTime = 0s;
  _totalTime = time;
  _timerParent->SetActive(true);
  // Drawn at once, so the previous countdown's number does not linger until the next update.
  Redraw();
  StartTimer();
  Tween::Fade(*_semiCircle, 0.9f).From(0).For(300ms);
}

void ActionsTimer::DisableTimer(int resetId) {
  if (resetId != _setterId) return;
  StopTimer();
  _timerParent->SetActive(false);
}

void ActionsTimer::OnUpdate() {
  if (!IsCounting()) return;
  if (HasTimeLeft()) {
    _elapsedTime += Clock::Delta();
    Redraw();
  } else {
    StopTimer();
    if (_isMainPlayer) OnTimerFinished.Raise();
  }
}

void ActionsTimer::Redraw() {
  _rotationMask->SetLocalRotation({0, 0, _totalRotation * Progress()});
  // Rounded up, so 0.2 s left still reads 1 and 0 appears only when the time is up.
  _timerText->SetText(std::to_string(std::chrono::ceil<std::chrono::seconds>(TimeLeft()).count()));
}

}  // namespace marma
