/*
 * Finds the player's rank in the last archived season, has the server settle it, and puts up a
 * popup for each token that can be redeemed. On the first enabling, Init fills the archived
 * scores, which the history check then compares with the version last checked; only a new version
 * leads to the server call. Tokens already in the inventory are offered at every enabling,
 * whichever way that check went. Both routes meet in ShowLeaderboardReward, and a tap on the popup
 * runs GetReward, which makes the purchase and removes the popup.
 */
#include "economy/leaderboards/LeaderboardRewardsManager.h"

#include "economy/EconomyManager.h"
#include "economy/Utils.h"
#include "economy/leaderboards/LeaderboardDataSo.h"
#include "foundation/CloudCodeManager.h"
#include "foundation/CloudResponse.h"
#include "foundation/GameServicesManager.h"
#include "foundation/MasterManagerSO.h"
#include "platform/core/Runtime.h"
#include "platform/services/Services.h"
#include "rules/MatchConfig.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

constexpr auto kRankIcon = R"(<sprite="Leaderboard" index=0>)";
constexpr auto kGlobalIcon = R"(<sprite="Leaderboard" index=1>)";
constexpr auto kBucketIcon = R"(<sprite="Leaderboard" index=3>)";

/// The popup of each prize, by token and season. A popup outlives the home scene, which offers the prize at every load.
struct PrizeOffers {
  // These handles own the popups, which the button actions refer to only weakly.
  std::map<std::pair<std::string, std::string>, PopupHandle> popups;
};

std::string GeneratePopupText(const TokenDetails& token) {
  const LeaderboardDataSo& data = MasterManagerSO::LeaderboardDataSo();
  const bool isGlobal = token.leaderboardId.ends_with("global");
  return fmt::format("{0}{1}\n{2}{3}\n", kRankIcon, data.RankText(token.rank), isGlobal ? kGlobalIcon : kBucketIcon,
                     data.CategoryOf(token.leaderboardId).text);
}

Task<> GetReward(std::string purchaseId, PopupHandle request) {
  // The popup stays up while the server is asked, and a second tap would be told that it cannot afford the prize.
  PopupAction& onTap = request->popupButtonActions.front().buttonAction;
  // The action is taken out for the length of the purchase and put back on every way out, so after
  // an exception the popup can be tapped again. The reference stays valid because the coroutine
  // holds `request` by value.
  const ScopeExit rearm([&onTap, action = std::exchange(onTap, {})] { onTap = action; });

  co_await EconomyManager::MakeVirtualPurchase(purchaseId);
  PopupManager::Instance().DequeueRequestOrClosePopup(request);
}

}  // namespace

Task<> LeaderboardRewardsManager::CheckSeason() {
  // Init must come first: without the archived scores the history check returns at once. Later
  // enablings skip both.
  if (!_isInitialized) {
    co_await Init();
    co_await GetPlayerCheckedLeaderboards();
  }
  EconomyManagerOnInventoryRefreshed();
}

Task<> LeaderboardRewardsManager::Init() {
  std::vector<Task<>> reads;
  for (const auto& [key, config] : MasterManagerSO::MatchConfigs()) {
    for (const std::string& id : config.leaderboardIds) reads.push_back(GetPlayerArchivedScores(id));
  }
  // Each read catches its own exceptions, so a leaderboard without an archived rank does not stop
  // the others.
  co_await WhenAll(std::move(reads));
  _isInitialized = true;
}

Task<> LeaderboardRewardsManager::GetPlayerArchivedScores(std::string leaderboardId) {
  LeaderboardsClient& service = Services::Get().leaderboards;
  try {
    const LeaderboardVersions versions = co_await service.GetVersions(leaderboardId);
    // Without a finished season there is no version to ask about, and `front` needs at least one
    // result.
    if (versions.results.empty()) co_return;

    // The first result is taken as the latest season.
    const std::string& latest = versions.results.front().id;
    const LeaderboardEntry entry = co_await service.GetVersionPlayerScore(leaderboardId, latest);
    _archivedScores[leaderboardId] = {latest, entry.rank};
  } catch (const std::exception& error) {
    // Most often the player simply sat that season out.
    Log::Info("[LeaderboardRewardsManager] No archived rank in {0}: {1}", leaderboardId, error.what());
  }
}

Task<> LeaderboardRewardsManager::GetPlayerCheckedLeaderboards() {
  const auto archived = _archivedScores.find(kRewardedLeaderboard);
  // No archived rank on the rewarded leaderboard means nothing to settle, so neither the history
  // nor the server is asked.
  if (archived == _archivedScores.end()) co_return;

  try {
    auto history = co_await GameServicesManager::RetrieveSpecificData<LeaderboardRewardsHistory>(kRewardHistoryKey);
    // A missing history counts as unchecked and leads on to the server call.
    if (history && (*history)[kRewardedLeaderboard].lastCheckedVersion == archived->second.versionId) {
      co_return Log::Info("[LeaderboardRewardManager] Player Already Checked this Leaderboard");
    }
    co_await CheckLeaderboardRewards();
  } catch (const std::exception& error) {
    Log::Error("{0}", error.what());
  }
}

Task<> LeaderboardRewardsManager::CheckLeaderboardRewards() {
  Log::Info("[LeaderboardRewardsManager] Checking Rewards");
  if (_rewardsChecked) co_return;

  const auto reply = co_await CloudCodeManager::Call<CloudResponse<TokenDetails>>("Module_LeaderboardRewards",
                                                                                  "CheckLeaderboardReward");
  Log::Info("[LeaderboardRewardsManager] {0}", reply.message);
  if (reply.status == eResponseStatus::Fail) co_return;

  // Set for any reply other than Fail, even one without a token, so this node does not ask again
  // after an answer. A Fail leaves it unset.
  _rewardsChecked = true;
  if (!reply.data) co_return;
  ShowLeaderboardReward(*reply.data);
  // With the token in the mirror, a prize that is put aside now is offered again after the next match.
  Spawn(Utils::RefreshAfterSuccess(EconomyManager::RefreshInventory()));
}

void LeaderboardRewardsManager::EconomyManagerOnInventoryRefreshed() {
  Log::Info("[LeaderboardRewardManager] Inventory Refreshed");
  for (const InventoryItemData& item : EconomyManager::InventoryManagerInstance().leaderboardTokens) {
    // Each token gets its own LogErrors call, which keeps a record that cannot be parsed apart
    // from the tokens after it.
    LogErrors("Reading a leaderboard token", [&] { ShowLeaderboardReward(FromJson<TokenDetails>(item.instanceData)); });
  }
}

void LeaderboardRewardsManager::ShowLeaderboardReward(const TokenDetails& token) {
  const std::string purchaseId = TokenDetails::RewardPurchaseId(token.tokenId);
  const auto amount = EconomyManager::GetVirtualPurchaseRewardPrice(purchaseId, "COIN");
  // A token whose purchase pays no COIN gets no popup.
  if (!amount) return;

  // The same token and season find the same popup again, so its text and amount are built only
  // once per run.
  PopupHandle& request = PerRun<PrizeOffers>().popups[{token.tokenId, token.leaderboardVersion}];
  if (!request) request = InitRewardPopup(*amount, token);
  // The popup stores this action, so a strong handle in it would make the popup keep itself alive.
  const PopupAction redeem = [purchaseId, popup = std::weak_ptr(request)] {
    // Spawned on the application's lifetime, since the tap may come after this node has gone with
    // its scene.
    AppLifetime().Spawn(GetReward(purchaseId, popup.lock()));
  };
  PopupManager::Instance().EnqueueRequest(ePopupDetail::LeaderboardReward, request, {redeem});
}

PopupHandle LeaderboardRewardsManager::InitRewardPopup(int amount, const TokenDetails& token) const {
  const PopupHandle request = PopupManager::Instance().GetNewPopupRequest(ePopupDetail::LeaderboardReward);
  // The numbers are positions in the popup: 0 holds rank and category, 1 the coin picture, 2 the
  // amount.
  request->Message(0).message = GeneratePopupText(token);
  request->Sprite(1).sprite = FromQt(_coinIcon);
  request->Message(2).message = std::to_string(amount);
  return request;
}

}  // namespace marma
