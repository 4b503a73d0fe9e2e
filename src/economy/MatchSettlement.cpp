#include "economy/MatchSettlement.h"

#include <array>
#include <memory>

#include "economy/EconomyManager.h"
#include "foundation/CloudCodeManager.h"
#include "foundation/StoredRecord.h"
#include "platform/core/Runtime.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"

namespace marma {
namespace {

constexpr auto kKeptMatchKey = "UnsettledMatch";
/// How long the player is kept waiting for the result, from when they are shown the wait.
constexpr Seconds kLongestWait = 30s;
/// Between the tries, the last of these over and over.
constexpr std::array<Seconds, 2> kRepeatDelays = {5s, 10s};
/// Too little time for a try to be worth making.
constexpr Seconds kShortestTry = 1s;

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

std::optional<UnsettledMatch> KeptForThisPlayer() {
  auto kept = LoadStoredRecord<UnsettledMatch>(kKeptMatchKey);
  if (!kept || kept->playerId != Services::Get().authentication.PlayerId()) return std::nullopt;
  return kept;
}

/// The server has heard the match and turned it down for good, as one that is not the player's newest.
bool IsRefusal(const std::exception& error) {
  const auto* failure = dynamic_cast<const CloudCodeManager::PlainServerFunctionError*>(&error);
  return failure && failure->code >= 400 && failure->code < 500 && failure->code != ServiceError::kNotSignedIn &&
         failure->code != ServiceError::kRateLimited;
}

/// Sets the end of the player's wait once it is shown, or once it has been due for as long as a wait lasts.
Task<> CountTheWait(Task<> shown, std::optional<Seconds>& waitEnds) {
  co_await WhenAny(std::move(shown), Delay(kLongestWait));
  waitEnds = Clock::Now() + kLongestWait;
}

/// A reply that does not come within `limit` counts as none.
Task<std::vector<EndMatchResult>> EndMatchWithin(const UnsettledMatch& match, Seconds limit) {
  const auto reply = EconomyManager::EndMatch(match.matchState, match.concedeId);
  const auto timeout = Delay(limit);
  if (co_await WhenAny(reply, timeout) != 0) throw TransportError("The server did not answer in time.");
  co_return reply.Result();
}

}  // namespace

void UnsettledMatch::Fields(JsonFields& field) {
  field("PlayerId", playerId, JsonFields::Required);
  field("LobbyId", lobbyId);
  field("MatchState", matchState, JsonFields::Required);
  field("ConcedeId", concedeId);
}

namespace MatchSettlement {

Task<std::vector<EndMatchResult>> Settle(UnsettledMatch match, Task<> waitShown) {
  std::optional<Seconds> waitEnds;
  const Task<> counting = CountTheWait(std::move(waitShown), waitEnds);
  const auto timeLeft = [&] { return waitEnds ? *waitEnds - Clock::Now() : HttpTransport::kTimeout; };
  for (std::size_t repeat = 0;; ++repeat) {
    try {
      auto results = co_await EndMatchWithin(match, std::min<Seconds>(timeLeft(), HttpTransport::kTimeout));
      if (repeat > 0) Forget();
      co_return results;
    } catch (const std::exception& error) {
      Log::Warning("[MatchSettlement] The match was not settled: {0}", error.what());
      // At once, for the player may leave the match, or the game, before the tries are over.
      if (repeat == 0) Keep(match);
      if (timeLeft() < kShortestTry) throw;
    }
    co_await Delay(std::min(kRepeatDelays[std::min(repeat, kRepeatDelays.size() - 1)], timeLeft() - kShortestTry));
  }
}

Task<> SettleKept() {
  const auto kept = KeptForThisPlayer();
  if (!kept) co_return;
  try {
    const auto onItsWay = std::make_shared<const bool>(true);
    PerRun<KeptOnItsWay>() = onItsWay;
    co_await EconomyManager::EndMatch(kept->matchState, kept->concedeId);
  } catch (const std::exception& error) {
    if (!IsRefusal(error)) {
      Log::Warning("[MatchSettlement] The kept match is still not settled: {0}", error.what());
      co_return;
    }
    Log::Warning("[MatchSettlement] The server will not settle the kept match of lobby {0}: {1}", kept->lobbyId,
                 error.what());
    co_return Forget();
  }
  Log::Info("[MatchSettlement] The kept match of lobby {0} is settled.", kept->lobbyId);
  Forget();
  co_await EconomyManager::RefreshCurrencyBalances(false);
}

Task<> SettleKeptBeforeAnotherLobby() {
  co_await WaitUntil([] { return PerRun<KeptOnItsWay>().expired(); });
  co_await SettleKept();
  if (KeptForThisPlayer()) throw KeptMatchWaits("The kept match is still to be settled.");
}

}  // namespace MatchSettlement
}  // namespace marma
