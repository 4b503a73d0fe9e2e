/*
 * Drives one run of the game frame by frame and backs the static clock and random calls. The
 * constructor publishes the object through a single pointer, which `Clock`, `Random::Shared` and
 * `AppLifetime` read, so they throw while no run exists. `Tick` advances time first, then raises
 * the phases and wakes waiting tasks between them. The destructor clears the pointer last, so exit
 * actions can still use the run.
 */
#include "platform/core/Runtime.h"

#include <ctime>
#include <random>
#include <utility>

#include "platform/core/Log.h"

namespace marma {
namespace {

Runtime* current = nullptr;

void RunPhase(const Event<>& phase) {
  LogErrors("A frame hook", [&] { phase.Raise(); });
}

std::chrono::milliseconds Elapsed() {
  return std::chrono::round<std::chrono::milliseconds>(Clock::Now());
}

}  // namespace

RunSettings RunSettings::FromSystem() {
  const auto now = std::chrono::system_clock::now();
  const auto seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::random_device entropy;
  return {.seed = (std::uint64_t{entropy()} << 32) | entropy(),
          .calendar = std::chrono::floor<std::chrono::milliseconds>(now),
          .utcOffset = std::chrono::minutes{local.tm_gmtoff / 60}};
}

Runtime::Runtime(const RunSettings& settings)
    : _calendarAtStart(settings.calendar), _utcOffset(settings.utcOffset), _random(settings.seed) {
  if (current) throw std::logic_error("The game is already running.");
  current = this;
}

Runtime::~Runtime() {
  _lifetime.End();
  detail::TaskState::FreeCancelledFrames();
  // An action leaves the list before it runs, so one that registers another gets that one run in
  // this loop too.
  while (!_atExit.empty()) {
    const auto action = std::move(_atExit.back());
    _atExit.pop_back();
    action();
  }
  _lifetime.End();  // Whatever those farewells started.
  current = nullptr;
}

bool Runtime::Exists() {
  return current != nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("The game is not running.");
  return *current;
}

void Runtime::Tick(Seconds delta) {
  ++_frame;
  _delta = delta;
  _now += delta;
  // Taken before any phase runs: a task that asks for the next frame during this one waits for the
  // following `Tick`.
  const auto due = std::exchange(_nextFrame, {});

  RunPhase(FrameStarted);
  // The remainder carries over to later frames. A sum up to 1us short of a step counts as a whole
  // one.
  for (_sinceFixedStep += delta; _sinceFixedStep >= Clock::kFixedStep - 1us; _sinceFixedStep -= Clock::kFixedStep) {
    RunPhase(FixedUpdate);
  }
  RunPhase(Update);
  detail::TaskState::FreeCancelledFrames();
  for (const auto& wake : due) wake();
  RunPhase(Animate);
  RunPhase(LateUpdate);
  for (const auto& wake : std::exchange(_endOfFrame, {})) wake();
  detail::TaskState::FreeCancelledFrames();
  RunPhase(Cleanup);
}

Lifetime& AppLifetime() {
  return Runtime::Current()._lifetime;
}

Random& Random::Shared() {
  return Runtime::Current()._random;
}

Seconds Clock::Now() {
  return Runtime::Current()._now;
}

Seconds Clock::Delta() {
  return Runtime::Current()._delta;
}

std::int64_t Clock::Frame() {
  return Runtime::Current()._frame;
}

UtcTime Clock::UtcNow() {
  return Runtime::Current()._calendarAtStart + Elapsed();
}

LocalTime Clock::LocalNow() {
  return LocalTime{UtcNow().time_since_epoch() + UtcOffset()};
}

std::chrono::minutes Clock::UtcOffset() {
  return Runtime::Current()._utcOffset;
}

void Clock::SetUtcNow(UtcTime now) {
  // Stores the start that makes `UtcNow` give `now` at this moment: 10 s into the run, setting
  // 12:00:00 stores 11:59:50.
  Runtime::Current()._calendarAtStart = now - Elapsed();
}

}  // namespace marma
