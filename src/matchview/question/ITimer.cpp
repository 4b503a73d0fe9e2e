/*
 * Starts the clock and turns its flags and elapsed time into awaitable waits, which read the
 * timer's own fields, so it must outlive them.
 */
#include "matchview/question/ITimer.h"

namespace marma {

void ITimer::StartTimer() {
  _isRunning = true;
  _isPaused = false;
}

Task<> ITimer::AwaitTimerToValue(Seconds time) const {
  return WaitUntil([this, time] { return !_isRunning || _elapsedTime >= time; });
}

Task<> ITimer::AwaitTimer() const {
  return AwaitTimerToValue(Seconds::max());
}

Task<int> ITimer::AwaitTimer(int returnValue) const {
  co_await AwaitTimer();
  co_return returnValue;
}

}  // namespace marma
