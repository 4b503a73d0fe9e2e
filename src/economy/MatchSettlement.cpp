#include "economy/MatchSettlement.h"

#include <array>
#include <memory>

#include "economy/EconomyManager.h"
#include "foundation/CloudCodeManager.h"
#include "foundation/StoredRecord.h"
#include "platform/core/Runtime.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"
#include "shell/popups/PopupManager.h"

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

/// Tells the player the result and the coins of a match that they left before it was settled.
void ShowSettled(const UnsettledMatch& kept, const EndMatchResult& result) {
  const int me = kept.playerIndex;
  const PerPlayer<int>& score = kept.matchState.cumulativeScore;
  const char* outcome = score[me] > score[1 - me] ? "كسبت" : score[me] < score[1 - me] ? "خسرت" : "اتعادلت";
  const auto coins = std::ranges::find(result.rewards.currency, "COIN", &CurrencyExchangeItem::id);

  PopupManager& popups = PopupManager::Instance();
  PopupHandle request = popups.GetNewPopupRequest(ePopupDetail::KeptMatchSettled);
  if (!request) return;
  // The cup is for a win.
  if (score[me] <= score[1 - me])
    std::tie(request->icon, request->effect) = std::pair(PopupIcon::None, PopupEffect::NoEffect);
  request->Message(0).message =
      fmt::format("السيرفر رجع وسجّل ماتشك اللي فات.\n{0}: إنت {1} وخصمك {2}", outcome, score[me], score[1 - me]);
  if (coins != result.rewards.currency.end() && coins->amount > 0) {
    // Written "80+", so that the right-to-left label shows "+80".
    request->Message(2).message = fmt::format("{0}+", coins->amount);
  } else {
    request->popupElements.resize(1);
  }
  popups.EnqueueRequest(ePopupDetail::KeptMatchSettled, request, {PopupAction{}});
}

/// The server has heard the match and turned it down for good, as one that is not the player's newest. A request that
/// was not signed in, timed out on its way (as a proxy in front of the server says) or was rate-limited was not heard.
bool IsRefusal(const std::exception& error) {
  constexpr int kTimedOutOnItsWay = 408;
  const auto* failure = dynamic_cast<const CloudCodeManager::PlainServerFunctionError*>(&error);
  return failure && failure->code >= 400 && failure->code < 500 && failure->code != ServiceError::kNotSignedIn &&
         failure->code != kTimedOutOnItsWay && failure->code != ServiceError::kRateLimited;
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
  field("PlayerIndex", playerIndex);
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
  std::vector<EndMatchResult> results;
  try {
    const auto onItsWay = std::make_shared<const bool>(true);
    PerRun<KeptOnItsWay>() = onItsWay;
    results = co_await EconomyManager::EndMatch(kept->matchState, kept->concedeId);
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
  if (kept->playerIndex == 0 || kept->playerIndex == 1) ShowSettled(*kept, results.at(kept->playerIndex));
  co_await EconomyManager::RefreshCurrencyBalances(false);
}

Task<> SettleKeptBeforeAnotherLobby() {
  co_await WaitUntil([] { return PerRun<KeptOnItsWay>().expired(); });
  co_await SettleKept();
  if (KeptForThisPlayer()) throw KeptMatchWaits("The kept match is still to be settled.");
}

}  // namespace MatchSettlement
}  // namespace marma
