#include "economy/MatchSettlement.h"

#include <array>
#include <memory>

#include "economy/EconomyManager.h"
#include "foundation/StoredRecord.h"
#include "platform/core/Runtime.h"
#include "platform/services/Services.h"

namespace marma {
namespace {

constexpr auto kKeptMatchKey = "UnsettledMatch";
/// Between the tries: the last comes about half a minute after the first.
constexpr std::array<Seconds, 3> kRepeatDelays = {5s, 10s, 15s};

void Keep(const UnsettledMatch& match) {
  Preferences::SetString(kKeptMatchKey, ToJson(match));
  Preferences::Save();
}

void Forget() {
  Preferences::DeleteKey(kKeptMatchKey);
  Preferences::Save();
}

/// Alive while a kept match is on its way to the server.
using KeptOnItsWay = std::weak_ptr<const bool>;

}  // namespace

void UnsettledMatch::Fields(JsonFields& field) {
  field("PlayerId", playerId, JsonFields::Required);
  field("LobbyId", lobbyId);
  field("MatchState", matchState, JsonFields::Required);
  field("ConcedeId", concedeId);
}

namespace MatchSettlement {

Task<std::vector<EndMatchResult>> Settle(UnsettledMatch match, std::function<void()> onRepeat) {
  for (std::size_t repeat = 0;; ++repeat) {
    try {
      auto results = co_await EconomyManager::EndMatch(match.matchState, match.concedeId);
      if (repeat > 0) Forget();
      co_return results;
    } catch (const std::exception& error) {
      Log::Warning("[MatchSettlement] The match was not settled: {0}", error.what());
      // At once, for the player may leave the match, or the game, before the tries are over.
      if (repeat == 0) Keep(match);
      if (repeat == kRepeatDelays.size()) throw;
    }
    if (repeat == 0 && onRepeat) onRepeat();
    co_await Delay(kRepeatDelays[repeat]);
  }
}

Task<> SettleKept() {
  const auto kept = LoadStoredRecord<UnsettledMatch>(kKeptMatchKey);
  if (!kept || kept->playerId != Services::Get().authentication.PlayerId()) co_return;
  try {
    const auto onItsWay = std::make_shared<const bool>(true);
    PerRun<KeptOnItsWay>() = onItsWay;
    co_await EconomyManager::EndMatch(kept->matchState, kept->concedeId);
  } catch (const std::exception& error) {
    Log::Warning("[MatchSettlement] The kept match is still not settled: {0}", error.what());
    co_return;
  }
  Log::Info("[MatchSettlement] The kept match of lobby {0} is settled.", kept->lobbyId);
  Forget();
  co_await EconomyManager::RefreshCurrencyBalances(false);
}

Task<> AwaitKeptOnItsWay() {
  return WaitUntil([] { return PerRun<KeptOnItsWay>().expired(); });
}

void ForgetKeptUnlessIn(const std::string& lobbyId) {
  const auto kept = LoadStoredRecord<UnsettledMatch>(kKeptMatchKey);
  if (!kept || kept->lobbyId == lobbyId || kept->playerId != Services::Get().authentication.PlayerId()) return;
  Log::Warning("[MatchSettlement] The match of lobby {0} can no longer be settled.", kept->lobbyId);
  Forget();
}

}  // namespace MatchSettlement
}  // namespace marma
