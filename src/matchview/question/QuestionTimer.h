#pragma once

#include <optional>

#include "matchview/question/ITimer.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// The clock over a question, on which the answer time is measured.
class QuestionTimer : public Node, public ITimer {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuestionTimerBase)
  PART(Node, timerParent)
  PART(PictureView, fillingImage)
  PART(Label, timerText)

 public:
  /// Raised whenever the whole seconds left change.
  static inline Event<> SecondPassed;
  /// The kick with which the clock, and each badge that takes its place, asks for attention.
  static Task<> Punch(Node& target);

  /// Waits for `StartTimer`.
  void SetTimer(Seconds time, int setterId) override;
  void StartTimer() override;
  void DisableTimer(int resetId) override;

 private:
  void OnFixedUpdate() override;
  void Redraw();

  std::optional<int> _currentShownTimeInt;
};

}  // namespace marma
