/*
 * Draws a daily-reward status as a calendar of day views and turns a tap on the claimable day into
 * a shared claim event. Open takes the status from its arguments or fetches it, then fills the
 * calendar before the panel itself opens. While the panel is enabled, a new status redraws the
 * days through the same SetDayViews, and a claimed reward is queued as a popup. The claim event
 * and the popup request are kept per run, not in the panel, so static functions can reach them.
 */
#include "economy/rewards/DailyRewardsUIManager.h"

#include "economy/rewards/DailyRewardsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

constexpr Color kNotYet{0.5f, 0.5f, 0.5f, 1};

struct Shared {
  Event<> claimButton;
  PopupHandle showRewardPopup;
};

/// Of the currencies, then of the items.
std::vector<int> AmountsOf(const DailyReward& reward) {
  std::vector<int> amounts;
  for (const auto* definitions : {&reward.currencies, &reward.items}) {
    for (const DailyRewardDefinition& definition : *definitions) amounts.push_back(definition.amount);
  }
  return amounts;
}

void InitOnRewardPopup(const DailyReward& reward, int, PopupAction action) {
  PopupManager& popups = PopupManager::Instance();
  PopupHandle& request = PerRun<Shared>().showRewardPopup;
  // One request is made at the first reward and then reused; the next lines overwrite its contents
  // each time.
  if (!request) request = popups.GetNewPopupRequest(ePopupDetail::WinReward);

  const std::vector<int> amounts = AmountsOf(reward);
  // Only the first amount is shown: 100 of a currency with 2 of an item reads "100+" here, but
  // "100 + 2" on the day view. A reward without amounts reads "0+".
  request->popupElements = {PopupSprite{reward.spriteAddress},
                            PopupMessage{fmt::format("{0}+", amounts.empty() ? 0 : amounts.front())}};
  popups.EnqueueRequest(ePopupDetail::WinReward, request, {std::move(action)});
}

}  // namespace

void DailyRewardsDayView::UpdateDayView(const DailyReward& reward, eDayStatus dayStatus) {
  _rewardAmount->SetText(fmt::format("{0}", fmt::join(AmountsOf(reward), " + ")));
  _rewardImage->SetPicture(reward.spriteAddress);
  SetDayStatus(dayStatus);
}

void DailyRewardsDayView::SetDayStatus(eDayStatus dayStatus) {
  const bool isClaimable = dayStatus == eDayStatus::DayClaimable;
  const bool isClaimed = dayStatus == eDayStatus::DayClaimed;
  _dayBadgeButton->SetInteractable(isClaimable);
  _dayBadge->SetPicture(FromQt(isClaimable ? _claimableBadge : _unClaimableBadge));
  _dayBadge->SetTint(isClaimable || isClaimed ? Color{} : kNotYet);
  _rewardAmount->SetActive(!isClaimed);
  _check->SetActive(isClaimed);
  _selectedGlow->SetActive(isClaimable);
}

// Call it once per view: subscriptions add up, so a second call would run the action twice for one
// tap.
void DailyRewardsDayView::AddListenerToButton(std::function<void()> action) {
  _dayBadgeButton->Clicked.Subscribe(*this, std::move(action));
  _dayBadgeButton->Clicked.Subscribe(*this, [this] { _dayBadgeButton->SetInteractable(false); });
}

void DailyRewardsCalendar::SetDayViews(const DailyRewardStatus& status) {
  // Views and days are paired by index, so the views have to be found in calendar order.
  const auto dayViews = FindAll<DailyRewardsDayView>();
  const auto& days = status.dailyRewardsConfig.dailyRewards;
  const bool claimableNow = Clock::UtcNow() >= status.NextRewardTime();

  for (int day = 0; day < std::ssize(dayViews); ++day) {
    // With 7 views and 5 configured days, views 5 and 6 are hidden and skipped, which keeps
    // days[day] in range.
    dayViews[day]->SetActive(day < std::ssize(days));
    if (!dayViews[day]->IsActive()) continue;

    // With daysClaimed at 2, days 0 and 1 are claimed, day 2 is claimable once its time has come,
    // and day 3 onwards stays unclaimable.
    auto dayStatus = day < status.daysClaimed ? eDayStatus::DayClaimed : eDayStatus::DayUnClaimable;
    if (day == status.daysClaimed && claimableNow) {
      Log::Info("Claimable");
      dayStatus = eDayStatus::DayClaimable;
    }
    dayViews[day]->UpdateDayView(days[day], dayStatus);
  }
}

void DailyRewardsCalendar::AddListenersToButtons(const std::function<void()>& action) {
  for (DailyRewardsDayView* dayView : FindAll<DailyRewardsDayView>()) dayView->AddListenerToButton(action);
}

Event<>& DailyRewardsUIManager::ClaimButton() {
  return PerRun<Shared>().claimButton;
}

Task<> DailyRewardsUIManager::Open(NavigationArgs args) {
  std::optional<DailyRewardStatus> status;
  if (const auto* given = args.Find<DailyRewardStatus>(DailyRewardsManager::kStatusArgument)) {
    status = *given;
  } else {
    status = co_await DailyRewardsManager::FetchStatus();
  }
  // Without a status the base Open is not reached, so the panel stays closed.
  if (!status) co_return;

  _dailyRewardsCalendar->SetDayViews(*status);
  co_await UIPanel::Open(args);
}

void DailyRewardsUIManager::OnCreated() {
  AddListenersToDayViewButtons([] { ClaimButton().Raise(); });
}

void DailyRewardsUIManager::OnEnabled() {
  DailyRewardsManager::DailyRewardStatusUpdate().Subscribe(
      WhileEnabled(), std::bind_front(&DailyRewardsCalendar::SetDayViews, _dailyRewardsCalendar));
  DailyRewardsManager::OnRewardClaimed().Subscribe(WhileEnabled(), InitOnRewardPopup);
}

}  // namespace marma
