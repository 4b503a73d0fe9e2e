#include "foundation/CloudResponse.h"
#include "server/economy/Account.h"
#include "server/functions/MatchEntry.h"
#include "server/functions/Modules.h"
#include "server/functions/Settlement.h"
#include "server/store/Balances.h"
#include "server/store/Lobbies.h"

namespace marma::server {
namespace {

constexpr std::string_view kAdReason = "rewarded ad";

TicketData RefreshTicketStatus(const EconomyContent& economy, Call& call) {
  return Account(economy, call).Tickets();
}

// A device sends these two together, and whichever comes first pays for the match.

CloudResponse<Json> StartMatch(const EconomyContent& economy, Call& call) {
  using Reply = CloudResponse<Json>;
  const auto lobbyId = call.Argument<std::string>("lobbyId");
  switch (EnterMatch(economy, call, lobbyId)) {
    case Entry::Entered: return Reply::Success(Json::Object({{"lobbyId", lobbyId}}));
    case Entry::NoTicket: return Reply::Fail("The player has no ticket.", eStatusCode::NotEnoughResources);
    case Entry::NoSuchMatch: break;
  }
  return Reply::Fail("The player has no match to start in this lobby.", eStatusCode::Error);
}

TicketData ConsumeTicket(const EconomyContent& economy, Call& call) {
  if (const auto lobbyId = lobbies::NewestOf(call.db, call.playerId)) EnterMatch(economy, call, *lobbyId);
  return Account(economy, call).Tickets();
}

/// The device counts ads by its own calendar, and we are not told its time zone. So an ad is allowed while there is
/// some zone in which the player has kept to the limit on every day of the past week.
bool FitsSomeTimeZone(const std::vector<Time>& ads, int limit) {
  for (auto offset = 0min; offset < 24h; offset += 15min) {
    std::map<std::chrono::sys_days, int> perDay;
    const auto fits = [&](Time ad) { return ++perDay[std::chrono::floor<std::chrono::days>(ad + offset)] <= limit; };
    if (std::ranges::all_of(ads, fits)) return true;
  }
  return false;
}

marma::Response AddCurrency(const EconomyContent& economy, Call& call) {
  const auto reward = Amount(eCurrency::COIN, economy.coinsPerAd);
  if (call.Argument<std::string>("currencyId") != reward.id || call.Argument<int>("amount") != reward.amount)
    return {403};

  auto ads = balances::TimesOf(call.db, call.playerId, kAdReason, call.now - std::chrono::weeks(1));
  ads.push_back(call.now);
  if (!FitsSomeTimeZone(ads, economy.adsPerDay)) return {429};
  Account(economy, call).Grant({reward}, kAdReason);
  return {marma::Response::kGranted};
}

}  // namespace

void AddEconomyModule(Api& api, const EconomyContent& economy, const Leaderboards& leaderboards) {
  CheckMatchTerms(economy, leaderboards);

  constexpr auto kModule = "Module_Economy";
  api.Function(kModule, "RefreshTicketStatus", With(RefreshTicketStatus, economy));
  api.Function(kModule, "StartMatch", With(StartMatch, economy));
  api.Function(kModule, "ConsumeTicket", With(ConsumeTicket, economy));
  api.SharedFunction(kModule, "EndMatch", With(EndMatch, economy, leaderboards));
  api.Function(kModule, "MultiplyEndMatchRewards", With(MultiplyEndMatchRewards, economy));
  api.Function(kModule, "AddCurrency", With(AddCurrency, economy));
}

}  // namespace marma::server
