/*
 * Keeps one small record of coin counts and a due date in the device preferences, read and written
 * back whole at each change. The two coin setters update it, and SendEvents reports it once the
 * date has passed, then replaces it with a record for the next week.
 */
#include "foundation/EndOfWeekAnalytics.h"

#include "foundation/AnalyticsManager.h"
#include "foundation/StoredRecord.h"
#include "platform/core/Text.h"

namespace marma::EndOfWeekAnalytics {
namespace {

using namespace std::chrono;

constexpr auto kKey = "EndOfWeekAnalytics";

struct Record {
  float currentCoins = 0;
  float spentCoins = 0;
  /// A local date, which is compared as if it were UTC.
  UtcTime nextSendDate;

  void Fields(JsonFields& field) {
    field("CurrentCoins", currentCoins);
    field("SpentCoins", spentCoins);
    // Required, because the date alone decides when the record is due.
    field("NextSendDate", nextSendDate, JsonFields::Required);
  }
};

Record NewWeek() {
  return {.nextSendDate = UtcTime(GetNextDayOfWeek(Friday).time_since_epoch())};
}

void Store(const Record& record) {
  std::string date = FormatTime(record.nextSendDate);
  date.pop_back();  // It has no time zone, so no "Z".
  Preferences::SetString(kKey, Json(record).Set("NextSendDate", date).Dump());
}

Record GetOrCreate() {
  return LoadStoredRecord<Record>(kKey).value_or(NewWeek());
}

}  // namespace

void AddToSpentCoins(float coins) {
  Record record = GetOrCreate();
  record.spentCoins += coins;
  Store(record);
}

void SetCurrentCoins(float coins) {
  Record record = GetOrCreate();
  record.currentCoins = coins;
  Store(record);
}

void SendEvents() {
  const auto record = LoadStoredRecord<Record>(kKey);
  // With no record yet there is nothing to report, so this call only starts the first week.
  if (!record) return Store(NewWeek());
  if (record->nextSendDate >= Clock::UtcNow()) return;

  AnalyticsManager::CustomEvent("Coins_WeeklyAnalytics", {{"current_coins", record->currentCoins},
                                                          {"spent_coins", record->spentCoins},
                                                          {"coins_datetime", record->nextSendDate}});
  // Both counts start again at zero, so the current coins read zero until SetCurrentCoins is next
  // called.
  Record next = NewWeek();
  // West of UTC it is still Thursday, and the next Friday is the one just reported.
  if (next.nextSendDate <= record->nextSendDate) next.nextSendDate += weeks(1);
  Log::Info("Weekly events are sent");
  Store(next);
}

local_days GetNextDayOfWeek(weekday day) {
  const local_days tomorrow = floor<days>(Clock::LocalNow()) + days(1);
  // The difference of two weekdays is 0 to 6 days, never negative. Asked on a Friday for Friday,
  // tomorrow is Saturday and the difference 6, which gives the Friday 7 days from today; asked on
  // a Thursday, it is 0 and gives tomorrow.
  return tomorrow + (day - weekday(tomorrow));
}

}  // namespace marma::EndOfWeekAnalytics
