#pragma once

#include "economy/records/DailyRewards.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "shell/navigation/UIContainers.h"

namespace marma {

enum class eDayStatus { DayClaimed, DayClaimable, DayUnClaimable };

/// One day of the calendar.
class DailyRewardsDayView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(DailyRewardsDayViewBase)
  PART(Button, dayBadgeButton)
  PART(PictureView, dayBadge)
  PART(PictureView, rewardImage)
  PART(Label, rewardAmount)
  PART(PictureView, check)
  PART(PictureView, selectedGlow)
  SETTING(QString, claimableBadge)
  SETTING(QString, unClaimableBadge)

 public:
  void UpdateDayView(const DailyReward& reward, eDayStatus dayStatus);
  void SetDayStatus(eDayStatus dayStatus);
  /// A tap also locks the day until it is drawn again, so that one tap claims once.
  void AddListenerToButton(std::function<void()> action);
};

/// The days below it, in order.
class DailyRewardsCalendar : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetDayViews(const DailyRewardStatus& status);
  void AddListenersToButtons(const std::function<void()>& action);
};

/// The calendar's panel. It decides nothing: it draws a status, and passes a tap on to the manager.
class DailyRewardsUIManager : public UIPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(DailyRewardsUIManagerBase)
  PART(DailyRewardsCalendar, dailyRewardsCalendar)

 public:
  static Event<>& ClaimButton();

  /// Fetches the status unless it is given one.
  Task<> Open(NavigationArgs args) override;
  void AddListenersToDayViewButtons(const std::function<void()>& action) {
    _dailyRewardsCalendar->AddListenersToButtons(action);
  }

 private:
  void OnCreated() override;
  void OnEnabled() override;
};

}  // namespace marma
