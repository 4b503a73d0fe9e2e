/*
 * Drives the tabs, countdown and header of the leaderboards, and the opener that navigates to
 * their screen. The tabs controller pairs tabs with leaderboard ids by position and turns a tab
 * being switched on into TabsChanged with its id. The opener looks up the visuals for its type and
 * passes them on with the ids and the info panel's name.
 */
#include "economy/leaderboards/LeaderboardControls.h"

#include "economy/leaderboards/RewardPanels.h"
#include "foundation/MasterManagerSO.h"
#include "platform/core/Log.h"
#include "shell/navigation/UIManager.h"

namespace marma {
namespace {

std::string LargestUnitOf(Seconds span) {
  using namespace std::chrono;
  // Each unit rounds down: 47 hours shows as 1 day, and 59 minutes 59 seconds as 59 minutes.
  if (span >= days(1)) return fmt::format("{0} أيام ", floor<days>(span).count());
  if (span >= 1h) return fmt::format("{0} ساعة ", floor<hours>(span).count());
  return fmt::format("{0} دقيقة ", floor<minutes>(span).count());
}

}  // namespace

void LeaderboardTab::Init(const LeaderboardTabData& data, std::function<void(bool)> toggleAction) {
  // Without this, a second Init would leave the old action subscribed and one toggle would run
  // both.
  ValueChanged.Clear();
  ValueChanged.Subscribe(*this, std::move(toggleAction));
  _icon->SetPicture(data.icon);
  _tabText->SetText(data.toggleText);
}

void LeaderboardTabsController::Init(const std::vector<std::string>& leaderboardIds,
                                     const std::set<std::string>& lockedIds) {
  const auto& tabData = MasterManagerSO::LeaderboardDataSo().leaderboardTabDataDict;
  const auto tabs = FindAll<LeaderboardTab>();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    LeaderboardTab& tab = *tabs[i];
    // Four tabs and two known ids leave the last two tabs hidden. The contains test also
    // guarantees that the at() call below finds its entry.
    tab.SetActive(i < leaderboardIds.size() && tabData.contains(leaderboardIds[i]));
    if (!tab.IsActive()) continue;

    const std::string& id = leaderboardIds[i];
    // The id is captured by value because the action outlives this call. Switching off is ignored,
    // so moving between tabs reports just the new one.
    tab.Init(tabData.at(id), [this, id](bool isOn) {
      if (isOn) TabsChanged.Raise(id);
    });
    tab.SetInteractable(!lockedIds.contains(id));
  }
  // Comes after the loop, so the first tab's action is in place when it is switched on.
  tabs.front()->SetOn(true);
}

Task<> LeaderboardTimer::UpdateTimer(Seconds remaining) {
  // From 90 seconds the label shows 1 minute, then 0 minutes for the remaining 30 seconds, and the
  // loop ends after that second wait.
  for (; remaining > 0s; remaining -= 1min) {
    _timerText->SetText(LargestUnitOf(remaining));
    co_await Delay(1min);
  }
  Log::Info("Timer Stopped");
}

void LeaderboardVisualsController::Init(const MainLeaderboardVisuals& visuals) {
  _frame->SetPicture(visuals.leaderboardFrame);
  _layoutGroup->SetTopPadding(static_cast<float>(visuals.topPadding));
  _headerText->SetText(visuals.titleText);
  PlaceHeaderSprites(*_imagesParent, visuals.headerSprites);
}

void LeaderboardOpener::SetLeaderboardIds(const std::vector<std::string>& ids) {
  _leaderboardIds.clear();
  for (const std::string& id : ids) _leaderboardIds.append(ToQt(id));
}

void LeaderboardOpener::OpenLeaderboard() {
  const auto& visuals = MasterManagerSO::LeaderboardDataSo().leaderboardVisualsDict;
  const auto leaderboardType = ParseEnum<eLeaderboardType>(FromQt(_type));
  // An unreadable type name or a type without visuals is logged and opens nothing.
  if (!leaderboardType || !visuals.contains(*leaderboardType))
    return Log::Error("[LeaderboardOpener] Can't get visuals");

  std::vector<std::string> ids;
  for (const QString& id : _leaderboardIds) ids.push_back(FromQt(id));
  UIManager::Instance()->NavigateTo("Leaderboard", {{"leaderboardIds", ids},
                                                    {"visuals", visuals.at(*leaderboardType)},
                                                    {"targetInfoPanel", FromQt(_targetInfoPanel)}});
}

}  // namespace marma
