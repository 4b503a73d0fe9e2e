#pragma once

#include <functional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/TaskState.h"

namespace marma {

/// All that makes one run differ from another. The defaults are a fixed day and seed, so a test always replays.
struct RunSettings {
  std::uint64_t seed = 1;
  UtcTime calendar = std::chrono::sys_days{std::chrono::year{2026} / 6 / 15} + 12h;
  std::chrono::minutes utcOffset{0};

  /// The machine's date and time zone, and a fresh seed.
  static RunSettings FromSystem();
};

/// One run of the game: its frame loop, clock, randomness and app-wide state. There is one at a time.
class Runtime {
 public:
  explicit Runtime(const RunSettings& settings = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static bool Exists();
  static Runtime& Current();

  /// Runs one frame, in the order of the events below. Waiting tasks resume after `Update`, and those that wait for
  /// the end of the frame after `LateUpdate`.
  void Tick(Seconds delta);

  Event<> FrameStarted;
  Event<> FixedUpdate;  ///< Once for every `Clock::kFixedStep` that has passed.
  Event<> Update;
  Event<> Animate;
  Event<> LateUpdate;
  Event<> Cleanup;  ///< Destroyed things are freed and scenes change.
  /// Raised, outside a frame, when something that a task waits for has arrived and the next frame need not wait out
  /// the rest of its interval. Whatever runs the frames may start it early; a test that steps frames ignores it.
  Event<> FrameWanted;

  /// Runs when the run ends, the last added first.
  void AtExit(std::function<void()> action) { _atExit.push_back(std::move(action)); }

  void WakeNextFrame(detail::Waker waker) { _nextFrame.push_back(std::move(waker)); }
  void WakeAtEndOfFrame(detail::Waker waker) { _endOfFrame.push_back(std::move(waker)); }

 private:
  friend Seconds Clock::Now();
  friend Seconds Clock::Delta();
  friend std::int64_t Clock::Frame();
  friend UtcTime Clock::UtcNow();
  friend std::chrono::minutes Clock::UtcOffset();
  friend void Clock::SetUtcNow(UtcTime);
  friend Random& Random::Shared();
  friend Lifetime& AppLifetime();

  Seconds _now{};
  Seconds _delta{};
  Seconds _sinceFixedStep{};
  std::int64_t _frame = 0;
  UtcTime _calendarAtStart;
  std::chrono::minutes _utcOffset;
  Random _random;
  std::vector<detail::Waker> _nextFrame;
  std::vector<detail::Waker> _endOfFrame;
  std::vector<std::function<void()>> _atExit;
  Lifetime _lifetime;
};

/// Owns what lives as long as the game runs.
Lifetime& AppLifetime();

/// This run's one `T`, made on first use. App-wide state lives here rather than in statics, so that every run starts
/// clean, however many a process holds.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (!instance) {
    auto& runtime = Runtime::Current();
    instance = new T();
    runtime.AtExit([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace marma
