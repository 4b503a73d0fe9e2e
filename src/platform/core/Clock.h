#pragma once

#include <chrono>
#include <cstdint>

namespace marma {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The game's only clock. It moves when the `Runtime` ticks, and stands still during a frame.
namespace Clock {

inline constexpr Seconds kFixedStep = 20ms;

/// Time since the game started.
Seconds Now();
/// The length of the current frame.
Seconds Delta();
std::int64_t Frame();

/// The device's calendar.
UtcTime UtcNow();
LocalTime LocalNow();
std::chrono::minutes UtcOffset();
/// Sets the calendar, as the device's owner might; timers and tweens do not notice.
void SetUtcNow(UtcTime now);

}  // namespace Clock

}  // namespace marma
