/*
 * Counts up in fixed steps and shows the time left as a filling picture and a number of seconds.
 * SetTimer loads the clock and leaves it stopped, StartTimer sets it going, and the step after the
 * time is used up stops it before OnTimerFinished is raised.
 */
#include "matchview/question/QuestionTimer.h"

#include <fmt/format.h>

#include "platform/tween/Tween.h"

namespace marma {

Task<> QuestionTimer::Punch(Node& target) {
  // A punch that began in the middle of another would settle on a swollen scale.
  Tween::CompleteAll(target);
  co_await Tween::PunchScale(target, {.strength = {0.7f, 0.7f, 0}, .vibrato = 1}).For(300ms).Eased(Ease::Linear);
}

void QuestionTimer::SetTimer(Seconds time, int) {
  _elapsedTime = 0s;
  _totalTime = time;
  // Makes Redraw write the text again even if the whole seconds match the last ones shown.
  _currentShownTimeInt.reset();
  _timerParent->SetActive(true);
  Redraw();
  StopTimer();
}

void QuestionTimer::StartTimer() {
  ITimer::StartTimer();
  Spawn(Punch(*this));
}

void QuestionTimer::DisableTimer(int) {
  StopTimer();
  _timerText->SetText("");
  _timerParent->SetActive(false);
}

void QuestionTimer::OnFixedUpdate() {
  if (!IsCounting()) return;
  if (HasTimeLeft()) {
    _elapsedTime += Clock::kFixedStep;
    Redraw();
  } else {
    StopTimer();
    _timerText->SetText("0");
    OnTimerFinished.Raise();
  }
}

void QuestionTimer::Redraw() {
  _fillingImage->SetFill(Progress());
  const int whole = static_cast<int>(TimeLeft().count());
  if (whole == _currentShownTimeInt) return;
  _currentShownTimeInt = whole;
  SecondPassed.Raise();
  // Of 10 s, 9.5 s left gives whole 9 and shows 10; the full 10 s would give 11 without the cap.
  _timerText->SetText(fmt::format("{0}", std::min<double>(_totalTime.count(), whole + 1)));
}

}  // namespace marma
