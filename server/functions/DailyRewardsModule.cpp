#include "server/economy/Account.h"
#include "server/functions/Modules.h"
#include "server/store/Progress.h"

namespace marma::server {
namespace {

DailyRewardStatus GetStatus(const EconomyContent& economy, Call& call) {
  DailyRewardStatus status{.dailyRewardsConfig = economy.calendar};
  if (const auto streak = progress::FindStreak(call.db, call.playerId)) {
    status.daysClaimed = streak->daysClaimed;
    status.lastTimeClaimed = streak->lastClaim;
  }

  if (call.now >= status.StreakDeadline()) {
    // Halfway between due and lapsed, so that a device whose clock is hours off also sees a first day to claim.
    status.daysClaimed = 0;
    status.lastTimeClaimed = call.now - status.Period() * 3 / 2;
  } else if (call.now >= status.NextRewardTime() && status.daysClaimed >= economy.calendar.totalDays) {
    status.daysClaimed = 0;
  }
  return status;
}

ClaimDailyRewardStatus Claim(const EconomyContent& economy, Call& call) {
  DailyRewardStatus status = GetStatus(economy, call);
  if (call.now < status.NextRewardTime()) return {false, status};

  const DailyReward& day = economy.calendar.dailyRewards[status.daysClaimed];
  const auto& [id, amount] = day.items.empty() ? day.currencies.front() : day.items.front();
  Account(economy, call).Grant({{id, amount}}, "daily reward");
  ++status.daysClaimed;
  status.lastTimeClaimed = call.now;
  progress::Save(call.db, call.playerId, progress::Streak{status.daysClaimed, call.now});
  return {true, status};
}

}  // namespace

void AddDailyRewardsModule(Api& api, const EconomyContent& economy) {
  constexpr auto kModule = "Module_DailyRewards";
  api.Function(kModule, "GetDailyRewardsStatus", With(GetStatus, economy));
  api.Function(kModule, "ClaimDailyReward", With(Claim, economy));
  // A streak lapses by the server's clock alone: asking for the reset can neither hasten it nor put it off.
  api.Function(kModule, "ResetPlayerStatus", With(GetStatus, economy));
}

}  // namespace marma::server
