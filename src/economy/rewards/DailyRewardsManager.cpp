/*
 * Fetches, claims and resets daily rewards through cloud functions, and keeps the last status in
 * `_status`, from which the timers and the panel work. Opening the starting screen gets a status
 * and starts a timer, first for the next reward and then for the streak's deadline, after which
 * the rewards are reset. A claim stops the timer, stores the status from the reply and starts the
 * cycle again. The timers and the panel dereference `_status`, so it must be set before they are
 * started or opened.
 */
#include "economy/rewards/DailyRewardsManager.h"

#include <algorithm>

#include "economy/EconomyManager.h"
#include "economy/PlayerData.h"
#include "economy/rewards/DailyRewardsUIManager.h"
#include "foundation/CloudCodeManager.h"
#include "foundation/GameServicesManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/ScreenManager.h"
#include "shell/navigation/UIManager.h"

namespace marma {
namespace {

struct Events {
  Event<const DailyRewardStatus&> statusUpdate;
  Event<const DailyReward&, int, std::function<void()>> rewardClaimed;
};

Task<Json> Ask(std::string_view function) {
  return ScreenManager::LoadAsync(CloudCodeManager::Call(DailyRewardsManager::DailyRewardsModuleName, function));
}

Task<> RefreshCurrencyAndInventory(DailyReward reward) {
  // A kind of reward that is absent costs no call; when both are present, the inventory waits for
  // the balances.
  if (!reward.currencies.empty()) {
    const bool containsTicket = std::ranges::count(reward.currencies, "TICKET", &DailyRewardDefinition::rewardId) > 0;
    co_await ScreenManager::LoadAsync(EconomyManager::RefreshCurrencyBalances(containsTicket));
  }
  if (!reward.items.empty()) co_await ScreenManager::LoadAsync(EconomyManager::RefreshInventory());
}

// The reply says which day it was: the cached status may be from before a streak lapsed or the calendar began anew.
void AnnounceClaim(const DailyRewardStatus& afterClaim) {
  // The count already includes this claim: after the first it is 1, and the reward is at index 0.
  const int day = afterClaim.daysClaimed - 1;
  const DailyReward& reward = afterClaim.dailyRewardsConfig.dailyRewards.at(day);
  // Balances are not refreshed here; subscribers receive the refresh as a callback to run. It
  // captures its own copy of the reward, since the reference ends with the reply.
  DailyRewardsManager::OnRewardClaimed().Raise(reward, day,
                                               [reward] { AppLifetime().Spawn(RefreshCurrencyAndInventory(reward)); });
  GameServicesManager::SendAnalyticsEvent("DailyReward_Claimed", {{"dayNumber", afterClaim.daysClaimed}});
}

}  // namespace

void TimerController::SetTimer(Seconds span, std::function<void()> action) {
  // There is one pending wait per controller, and a new timer takes the place of the last.
  _pending = Wait(span, std::move(action));
}

Task<> TimerController::Wait(Seconds span, std::function<void()> action) {
  Log::Info("Timer Started");
  co_await Delay(span);
  Log::Info("Timer Finished");
  if (action) action();
}

Event<const DailyRewardStatus&>& DailyRewardsManager::DailyRewardStatusUpdate() {
  return PerRun<Events>().statusUpdate;
}

Event<const DailyReward&, int, std::function<void()>>& DailyRewardsManager::OnRewardClaimed() {
  return PerRun<Events>().rewardClaimed;
}

Task<std::optional<DailyRewardStatus>> DailyRewardsManager::FetchStatus() {
  const Json reply = co_await Ask("GetDailyRewardsStatus");
  co_return reply.As<std::optional<DailyRewardStatus>>();
}

Task<bool> DailyRewardsManager::CheckIfNextRewardAvailable() {
  // Later calls answer from the cached status. If the fetch brought none, the next call asks
  // again.
  if (!_status) _status = co_await FetchStatus();
  co_return _status.has_value() && Clock::UtcNow() >= _status->NextRewardTime();
}

void DailyRewardsManager::OnEnabled() {
  UIManager::ScreenOpened().Subscribe(WhileEnabled(),
                                      [this](std::string name) { Spawn(UIManagerOnScreenOpened(std::move(name))); });
  DailyRewardsUIManager::ClaimButton().Subscribe(WhileEnabled(), [this] { Spawn(ClaimReward()); });
}

Task<> DailyRewardsManager::UIManagerOnScreenOpened(std::string screenName) {
  if (screenName != UIManager::StartingScreen) co_return;
  const bool isAvailable = co_await CheckIfNextRewardAvailable();
  // The timer starts even when a reward is already due, because the streak's deadline then has to
  // be watched.
  if (_status) StartEnableNextRewardTimer();
  if (isAvailable) OpenPanel();
}

Task<> DailyRewardsManager::ClaimReward() {
  // Stopped before the request, so that a timer from the old status does not run out while the
  // claim is under way.
  _timerController->StopTimer();
  const Json reply = co_await Ask("ClaimDailyReward");
  Log::Info("Claim Status: {0}", reply.Dump());

  const auto claim = reply.As<ClaimDailyRewardStatus>();
  if (claim.success) AnnounceClaim(claim.dailyRewardStatus);
  // A claim without success also carries a status, so the cache, the listeners and the timer are
  // brought up to date either way.
  _status = claim.dailyRewardStatus;
  DailyRewardStatusUpdate().Raise(*_status);
  StartEnableNextRewardTimer();
}

Task<> DailyRewardsManager::EnableNextReward() {
  Log::Info("[DailyRewards] starting enabling next reward");
  const auto status = co_await FetchStatus();
  Log::Info("{0}", ToJson(status));
  // With no status in the reply, the old one stays and no further timer is set.
  if (!status) co_return;

  _status = status;
  // Goes straight to the streak's deadline. Through the reward timer, a reward that this clock
  // still places ahead would lead to another fetch.
  StartResetTime();
  OpenPanel();
  DailyRewardStatusUpdate().Raise(*_status);
}

Task<> DailyRewardsManager::ResetDailyRewards() {
  Log::Info("[DailyRewards] starting resetting daily rewards");
  const Json reply = co_await Ask("ResetPlayerStatus");
  _status = reply.As<DailyRewardStatus>();

  // To a device whose clock runs days ahead even this streak has lapsed, and asking again would never end.
  if (Clock::UtcNow() < _status->StreakDeadline()) StartEnableNextRewardTimer();
  OpenPanel();
  DailyRewardStatusUpdate().Raise(*_status);
}

void DailyRewardsManager::StartEnableNextRewardTimer() {
  const auto wait = _status->NextRewardTime() - Clock::UtcNow();
  // With the reward two hours ahead the timer runs two hours; once it is due, the wait is zero or
  // less and the deadline is timed instead.
  if (wait <= 0s) return StartResetTime();
  _timerController->SetTimer(wait, [this] { Spawn(EnableNextReward()); });
}

void DailyRewardsManager::StartResetTime() {
  const auto wait = _status->StreakDeadline() - Clock::UtcNow();
  // A streak that has already lapsed is reset at once, without a timer.
  if (wait <= 0s) return Spawn(ResetDailyRewards());
  _timerController->SetTimer(wait, [this] { Spawn(ResetDailyRewards()); });
}

void DailyRewardsManager::OpenPanel() const {
  const std::string name = FromQt(_dailyRewardsUI);
  // An open calendar redraws itself. Queued, it would come back after the claim with the status from before it.
  if (UIManager::Instance()->Find(name)->IsActive()) return;
  UIManager::Instance()->OpenNonOverlayPanel(name, {{kStatusArgument, *_status}});
}

void DailyRewardsChecker::OnEnabled() {
  if (!PlayerData::IsDataMissing()) Spawn(OnAvatarUpdated());
}

Task<> DailyRewardsChecker::OnAvatarUpdated() {
  const bool isAvailable = co_await _manager->CheckIfNextRewardAvailable();
  // The check has left its status in the manager, so the manager's own check can use it without a
  // second fetch.
  if (isAvailable) _manager->SetActive(true);
}

}  // namespace marma
