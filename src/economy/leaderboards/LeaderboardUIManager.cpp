/*
 * Runs the leaderboard screen from its navigation arguments to the display of a chosen tab. Open
 * checks the arguments, builds a new LeaderboardLogic and waits for its cache, because the tabs
 * need the locked ids and the reward panel needs the data. The first tab and later picks both go
 * through OnTabsChanged, which fills the timer and the entries.
 */
#include "economy/leaderboards/LeaderboardUIManager.h"

#include "shell/ScreenManager.h"

namespace marma {
namespace {

constexpr int kTopEntries = 10;

}  // namespace

Task<> LeaderboardUIManager::Open(NavigationArgs args) {
  const auto* ids = args.Find<std::vector<std::string>>("leaderboardIds");
  const auto* visuals = args.Find<LeaderboardVisuals>("visuals");
  const auto* targetInfoPanel = args.Find<std::string>("targetInfoPanel");
  if (!ids || !visuals || !targetInfoPanel)
    throw std::invalid_argument("[LeaderboardUIManager] No LeaderboardIds Passed in args");
  if (ids->empty()) throw std::invalid_argument("[LeaderboardUIManager] ids is null or Count = 0");

  _visualsController->Init(visuals->mainLeaderboardVisuals);
  _leaderboardEntriesViewController->InitVisuals(visuals->mainLeaderboardVisuals);
  _infoButton->SetTargetScreenKey(*targetInfoPanel);

  // Replaces the logic of an earlier opening together with its cache.
  LeaderboardLogic& logic = _leaderboardLogic.emplace(*ids, kTopEntries);
  co_await ScreenManager::LoadAsync(logic.InitCachedData());

  _leaderboardTabsController->SetActive(ids->size() > 1);
  if (ids->size() > 1) _leaderboardTabsController->Init(*ids, logic.LockedIds());
  _rewardPanel->Init(logic.Data(), visuals->currentRewardVisuals);
  // HaveReward is only up to date after the panel's Init above.
  _rewardsButton->SetInteractable(_rewardPanel->HaveReward());
  _rewardButtonGlow->SetActive(_rewardPanel->HaveReward());

  Spawn(OnTabsChanged(ids->front()));
  const Task<> opening = UIPanel::Open(args);
  // Subscribed before the opening is awaited, so a tab picked meanwhile still counts. WhileEnabled
  // ends the subscription with the panel, which keeps reopenings from piling up handlers.
  _leaderboardTabsController->TabsChanged.Subscribe(WhileEnabled(),
                                                    [this](const std::string& id) { Spawn(OnTabsChanged(id)); });
  co_await opening;
}

void LeaderboardUIManager::OnCreated() {
  // The screen needs at least one reward panel among its nodes.
  _rewardPanel = FindAll<ILeaderboardActiveRewardShower>().at(0);
  _rewardsButton->Clicked.Subscribe(*this, [this] { Spawn(_rewardPanel->Open()); });
}

Task<> LeaderboardUIManager::OnTabsChanged(std::string leaderboardId) {
  if (leaderboardId == _currentLeaderboardId) co_return;

  const auto remaining = _leaderboardLogic->GetLeaderBoardRemainingTime(leaderboardId);
  const auto entries = _leaderboardLogic->GetLeaderBoardsRange(leaderboardId, kTopEntries);
  co_await ScreenManager::LoadAsync(WhenAll(remaining, entries));

  _leaderboardTimer->SetTimer(remaining.Result());
  _leaderboardEntriesViewController->Init(entries.Result(), _leaderboardLogic->GetPlayerLeaderboardData(leaderboardId));
  // Recorded only after loading, so a tab whose load threw can be picked again.
  _currentLeaderboardId = leaderboardId;
}

}  // namespace marma
