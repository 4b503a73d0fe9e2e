#pragma once

#include "platform/core/Clock.h"

/// Keeps count of the player's coins on this device, and reports them once a week, from Friday on.
namespace marma::EndOfWeekAnalytics {

void AddToSpentCoins(float coins);
void SetCurrentCoins(float coins);
/// Sends the weekly event if it is due.
void SendEvents();

/// The next such day of the device's calendar, never today.
std::chrono::local_days GetNextDayOfWeek(std::chrono::weekday day);

}  // namespace marma::EndOfWeekAnalytics
