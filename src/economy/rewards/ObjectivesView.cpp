/*
 * Shows the daily and weekly objectives as cards and lets the player claim a gift from its card.
 * The view fetches the objectives and hands each one to a card, reusing the cards a page already
 * has. A tap makes the card claim through ObjectivesManager, and the objectives that come back go
 * through InitObjectives, so both pages are redrawn, the tapped card included. CheckIfNeedToShow
 * does its own fetch and keeps the day of the last showing in the preferences.
 */
#include "economy/rewards/ObjectivesView.h"

#include <algorithm>

#include "economy/EconomyManager.h"
#include "economy/rewards/ObjectivesManager.h"
#include "foundation/GameServicesManager.h"
#include "foundation/MasterManagerSO.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Templates.h"
#include "shell/ScreenManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

constexpr auto kLastDayShownKey = "LastDayObjectivesShow";
/// The preference counts days from here.
constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / 12 / 30};

/// True at the first call of each UTC day.
bool IsFirstCheckToday() {
  // Whole days since kDayZero: 1 January 1900 is day 2. A float holds such counts exactly up to
  // 16,777,216, so comparing them is reliable.
  const auto today = static_cast<float>((std::chrono::floor<std::chrono::days>(Clock::UtcNow()) - kDayZero).count());
  // Less-or-equal, so a clock set back to an earlier day does not count as a new one.
  if (today <= Preferences::GetFloat(kLastDayShownKey)) return false;
  Preferences::SetFloat(kLastDayShownKey, today);
  return true;
}

bool HasGiftWaiting(const ObjectiveSet& set) {
  return std::ranges::count(set.objectives, ObjectiveStatus::Claimable, &Objective::status) > 0;
}

Color HexToColor(const QString& text) {
  if (const QColor color(text); color.isValid()) return FromQt(color);
  Log::Error("Invalid hexadecimal color value: {0}", FromQt(text));
  return {};
}

void ReportClaim(const Objective& objective) {
  const std::string id =
      fmt::format("{0}_{1}{2}", objective.type, objective.targetValue, objective.isConsecutive ? "_conse" : "");
  GameServicesManager::SendAnalyticsEvent("Objective_Claimed", {{"objectiveId", id}});
}

}  // namespace

void ObjectiveCardView::Init(ObjectivesView& view, const Objective& objective) {
  _objectivesView = &view;
  UpdateCardObjective(objective);
}

void ObjectiveCardView::OnCreated() {
  // Subscribed at creation and not in Init, which runs again at each redraw and would add another
  // claim per tap.
  _claimButton->Clicked.Subscribe(*this, [this] { Spawn(ClaimGiftAction()); });
}

void ObjectiveCardView::UpdateCardObjective(const Objective& objective) {
  _currentObjective = objective;
  _objectiveTitle->SetText(objective.title);
  _giftValue->SetText(std::to_string(objective.giftValue));
  ExtensionMethods::Format(*_giftValue);
  _progressValue->SetText(fmt::format("{0}/{1}", objective.currentValue, objective.targetValue));
  // The casts avoid integer division, so 3 of 4 gives 0.75; a target of 0 is divided as 1.
  _progressBar->SetValue(static_cast<float>(objective.currentValue) /
                         static_cast<float>(std::max(objective.targetValue, 1)));
  _giftIcon->SetPicture(MasterManagerSO::IconsSO().iconsDictionary.at(objective.giftId));
  ChangeObjectiveCondition(objective);
}

void ObjectiveCardView::ChangeObjectiveCondition(const Objective& objective) {
  if (!IsDefined(objective.status)) return;

  const bool isInProgress = objective.status == ObjectiveStatus::InProgress;
  const bool isClaimed = objective.status == ObjectiveStatus::Claimed;
  _targetValueBadge->SetPicture(FromQt(isInProgress ? _badgeInProgress : _badgeCompleted));
  _progressValue->SetActive(isInProgress);
  _progressBar->SetActive(isInProgress);
  // Any defined status other than in progress and claimed shows the button.
  _claimButton->SetActive(!isInProgress && !isClaimed);
  _completedIcon->SetActive(isClaimed);
  _panel->SetTint(HexToColor(isClaimed ? _disabledColorValue : _enabledColorValue));
}

Task<> ObjectiveCardView::ClaimGiftAction() {
  // Tests and sets the flag in one step, so a second tap during a claim ends here.
  if (std::exchange(_isClaimingInProgress, true)) co_return;

  // The reply may bring a new day's set, and put another objective on this card.
  const Objective claimed = _currentObjective;
  try {
    const ObjectiveContainer objectives = co_await ObjectivesManager::ClaimObjectiveGift(claimed);
    // Redrawn before the balances are awaited, so the claim shows without waiting for them.
    _objectivesView->InitObjectives(objectives);
    co_await EconomyManager::RefreshCurrencyBalances(false);
    ReportClaim(claimed);
  } catch (const std::exception& error) {
    Log::Error("{0}", error.what());
    PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
  }
  // Reached after success and after a caught error alike; otherwise the card would ignore later
  // taps.
  _isClaimingInProgress = false;
}

Task<> ObjectivesView::Open(NavigationArgs args) {
  co_await ScreenManager::LoadAsync(GetObjectives());
  InitObjectives(_activeObjectives);
  co_await UIPanel::Open(args);
}

Task<bool> ObjectivesView::CheckIfNeedToShow() {
  try {
    co_await GetObjectives();
  } catch (const std::exception&) {
    // A failed fetch returns before IsFirstCheckToday, so it does not use up the day's first
    // check.
    co_return false;
  }
  // IsFirstCheckToday also records the day, so it stands first: behind a waiting gift,
  // short-circuiting would skip it and the day would go unrecorded.
  co_return IsFirstCheckToday() || HasGiftWaiting(_activeObjectives.dailyObjectives) ||
      HasGiftWaiting(_activeObjectives.weeklyObjectives);
}

void ObjectivesView::InitObjectives(const ObjectiveContainer& objectives) {
  InitPage(*_dailyPage, objectives.dailyObjectives);
  InitPage(*_weeklyPage, objectives.weeklyObjectives);
}

Task<> ObjectivesView::GetObjectives() {
  _activeObjectives = co_await ObjectivesManager::GetActiveObjectives();
}

void ObjectivesView::InitPage(Node& page, const ObjectiveSet& set) {
  auto cards = page.FindAll<ObjectiveCardView>();
  // Cards are added but not removed: with 3 cards, a set of 5 creates two more, and with 5 cards,
  // a set of 4 hides the last.
  while (cards.size() < set.objectives.size())
    cards.push_back(Instantiate<ObjectiveCardView>(*_objectiveCardTemplate, &page));

  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetActive(i < set.objectives.size());
    if (cards[i]->IsActive()) cards[i]->Init(*this, set.objectives[i]);
  }
}

}  // namespace marma
