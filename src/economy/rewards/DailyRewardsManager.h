#pragma once

#include <functional>
#include <optional>

#include "economy/records/DailyRewards.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/scene/Node.h"

namespace marma {

/// One alarm at a time.
class TimerController : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetTimer(Seconds span, std::function<void()> action);
  void StopTimer() { _pending.Cancel(); }

 private:
  Task<> Wait(Seconds span, std::function<void()> action);

  Task<> _pending;
};

/// Opens the calendar when a day's reward is due or the streak has lapsed, and claims what the player taps.
class DailyRewardsManager : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(TimerController, timerController)
  TUNING(QString, dailyRewardsUI, "DailyRewardUIManager")

 public:
  static constexpr auto DailyRewardsModuleName = "Module_DailyRewards";
  /// The panel's argument.
  static constexpr auto kStatusArgument = "dailyRewardsStatus";

  static Event<const DailyRewardStatus&>& DailyRewardStatusUpdate();
  /// The reward, its day counted from 0, and what to run once the player has seen it.
  static Event<const DailyReward&, int, std::function<void()>>& OnRewardClaimed();

  /// Under the loading overlay. None for an empty reply.
  static Task<std::optional<DailyRewardStatus>> FetchStatus();

  Task<bool> CheckIfNextRewardAvailable();

 private:
  void OnEnabled() override;

  Task<> UIManagerOnScreenOpened(std::string screenName);
  Task<> ClaimReward();
  Task<> EnableNextReward();
  Task<> ResetDailyRewards();
  void StartEnableNextRewardTimer();
  void StartResetTime();
  void OpenPanel() const;

  std::optional<DailyRewardStatus> _status;
};

/// Switches on a manager that starts switched off, when a player with a profile has a reward due.
class DailyRewardsChecker : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(DailyRewardsManager, manager)

 public:
  Task<> OnAvatarUpdated();

 private:
  void OnEnabled() override;
};

}  // namespace marma
