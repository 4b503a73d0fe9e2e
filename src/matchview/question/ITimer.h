#pragma once

#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace marma {

/// A countdown on the screen. It decides nothing: the requests race it against the player.
class ITimer {
 public:
  virtual ~ITimer() = default;

  /// Counting, or would be if it were not paused.
  bool IsRunning() const { return _isRunning; }
  bool IsPaused() const { return _isPaused; }
  Event<> OnTimerFinished;

  /// Shows the timer with all its time left. `setterId` tells the requests that share a timer apart.
  virtual void SetTimer(Seconds time, int setterId) = 0;
  virtual void StartTimer();
  void StopTimer() { _isRunning = false; }
  /// Stops and hides the timer.
  virtual void DisableTimer(int resetId) = 0;
  void PauseTimer() { _isPaused = true; }
  void ResumeTimer() { _isPaused = false; }
  /// Since the last `SetTimer`, whatever happened to the timer meanwhile.
  Seconds GetElapsedTime() const { return _elapsedTime; }

  // Each also ends when the timer stops, and at once if it is not running.
  Task<> AwaitTimerToValue(Seconds time) const;
  Task<> AwaitTimer() const;
  Task<int> AwaitTimer(int returnValue) const;

 protected:
  bool IsCounting() const { return _isRunning && !_isPaused; }
  bool HasTimeLeft() const { return _elapsedTime < _totalTime; }
  Seconds TimeLeft() const { return HasTimeLeft() ? _totalTime - _elapsedTime : 0s; }
  /// From 0 to 1.
  float Progress() const { return HasTimeLeft() ? static_cast<float>(_elapsedTime / _totalTime) : 1; }

  Seconds _elapsedTime{};
  Seconds _totalTime{};

 private:
  bool _isRunning = false;
  bool _isPaused = false;
};

}  // namespace marma
