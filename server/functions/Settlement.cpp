/*
 * Settles a finished match: turns the reported score into pay, objective progress and leaderboard
 * points, and later multiplies the paid currency once. EndMatch finds the caller's newest match,
 * takes the locks, reads the match again and passes each seat that earns to Reward. Points gather
 * in tallies shared by both players, from which the standings are read before they are applied.
 * Stored results mark a match as settled, and MultiplyEndMatchRewards works from them.
 * CheckMatchTerms tests at the start the configuration on which the payouts rest.
 */
#include "server/functions/Settlement.h"

#include <set>

#include "economy/records/Items.h"
#include "economy/records/Loadout.h"
#include "server/economy/Account.h"
#include "server/functions/ObjectivesModule.h"
#include "server/store/Allocations.h"
#include "server/store/CloudValues.h"
#include "server/store/Lobbies.h"
#include "server/store/Matches.h"

namespace marma::server {
namespace {

using Outcome = Performance::Outcome;

// Caps the turns that are counted, so a longer report cannot yield more than seven correct
// answers.
constexpr int kQuestionsPerMatch = 7;

struct ReportedTurn {
  /// 0 is the correct answer.
  std::array<int, 2> answers = {-1, -1};

  void Fields(JsonFields& field) { field("Answers", answers); }
};

/// All that the server reads of a finished match's state.
struct ReportedMatch {
  std::array<int, 2> cumulativeScore = {};
  std::vector<ReportedTurn> turnStates;

  void Fields(JsonFields& field) {
    field("CumulativeScore", cumulativeScore, JsonFields::Required);
    field("TurnStates", turnStates);
  }
};

// The outcome is taken from the full scores and only then are the goals capped: with maxGoals 5, a
// 9-7 report is a win with 5 scored and 5 conceded. Negative scores count as 0. `player` must be 0
// or 1, since the opponent is found as 1 - player.
Performance PerformanceOf(const ReportedMatch& report, std::size_t player, int maxGoals) {
  const int scored = std::max(report.cumulativeScore[player], 0);
  const int conceded = std::max(report.cumulativeScore[1 - player], 0);
  const auto correct = std::ranges::count_if(report.turnStates | std::views::take(kQuestionsPerMatch),
                                             [player](const ReportedTurn& turn) { return turn.answers[player] == 0; });
  return {scored > conceded   ? Outcome::Win
          : scored < conceded ? Outcome::Loss
                              : Outcome::Draw,
          std::min(scored, maxGoals), std::min(conceded, maxGoals), static_cast<int>(correct)};
}

// With a win base of 100, 10 for a goal scored and -5 for one conceded, a 3-1 win earns 100 + 30 -
// 5 = 125. The floor of 0 keeps negative bases from taking anything away from the player.
int Earned(const RewardConfig& bases, const Performance& performance) {
  const int base = performance.outcome == Outcome::Win    ? bases.winBase
                   : performance.outcome == Outcome::Draw ? bases.drawBase
                                                          : bases.loseBase;
  return std::max(
      base + bases.goalsScoredBase * performance.goalsScored + bases.goalsConcededBase * performance.goalsConceded, 0);
}

// Takes no lock, so what it returns may be out of date by the time it is used; EndMatch reads the
// match again once it holds the locks.
std::pair<matches::Match, std::size_t> NewestMatchOf(Call& call) {
  const auto lobbyId = lobbies::NewestOf(call.db, call.playerId);
  auto match = lobbyId ? matches::Find(call.db, *lobbyId) : std::nullopt;
  const auto seat = match ? match->SeatOf(call.playerId) : std::nullopt;
  if (!seat) throw Refusal(409, "The player has not started a match.");
  return {std::move(*match), *seat};
}

// One sign is enough: the lobby is gone, the host's newest lobby is another one, or the
// allocations say so.
bool HostHasLeft(Call& call, const matches::Match& match) {
  const std::string& hostId = match.seats.front().playerId;
  return !lobbies::Find(call.db, match.lobbyId, call.now) || lobbies::NewestOf(call.db, hostId) != match.lobbyId ||
         allocations::HostHasLeft(call.db, hostId, call.playerId);
}

// A seat that was never entered earns nothing, nor does a private match. Tutorials pay until the
// player's rewarded ones reach the limit: with paidTutorials at 3, the fourth pays nothing.
bool Earns(const EconomyContent& economy, Transaction& db, matches::Kind kind, const matches::Seat& seat) {
  if (!seat.entered || kind == matches::Kind::Private) return false;
  return kind != matches::Kind::Tutorial ||
         matches::CountRewarded(db, seat.playerId, kind) < economy.settlement.paidTutorials;
}

/// The boards on which a player scored, and the metadata of their entries there.
struct Ranked {
  std::vector<std::string> boards;
  Json metadata;
};

/// Pays the player and adds to their scores, leaving the boards in `ranked`.
EndMatchResult Reward(const EconomyContent& economy, const Leaderboards& leaderboards, Call& call,
                      scores::Tallies& tallies, const matches::Match& match, const std::string& playerId,
                      const Performance& performance, Ranked& ranked) {
  // These are the terms stored with the match, so a change of configuration during play does not
  // alter what it pays.
  const auto terms = FromJson<MatchTerms>(match.terms);
  std::vector<ItemQuantity> pay;
  for (const auto& [currency, bases] : terms.currencies) pay.push_back({currency, Earned(bases, performance)});

  EndMatchResult result{.rewards = Account(economy, call.db, playerId, call.now).Grant(pay, "match " + match.lobbyId)};
  if (!result.rewards.currency.empty()) result.adMultiplier = economy.settlement.adMultiplier;
  AdvanceObjectives(economy, call.db, playerId, performance, call.now);
  // A tutorial pays and moves objectives but does not count on leaderboards. `ranked` stays empty,
  // so EndMatch has no boards to look up for it.
  if (match.kind == matches::Kind::Tutorial) return result;

  // A player who never chose an avatar wears the default one, as in a match.
  const auto avatar = cloud_values::Find(call.db, playerId, LoadoutKeys::kAvatar);
  ranked.metadata = Json::Object(
      {{"AvatarId", avatar ? avatar->As<Avatar>().fullAvatar : FirstDefault(eItemType::AVATAR_FULLAVATAR)}});
  std::vector<Leaderboards::Points> points;
  for (const auto& [board, bases] : terms.leaderboards) {
    // The terms were frozen at the start; the board may have been retired since.
    if (!leaderboards.Has(board)) continue;
    points.push_back({board, Earned(bases, performance)});
    ranked.boards.push_back(board);
  }
  leaderboards.Add(call.db, tallies, playerId, points, ranked.metadata, call.now);
  return result;
}

/// What one unit of a currency buys in coins, at the shop's best rate.
double CoinValue(const EconomyConfiguration& catalogue, const std::string& currency) {
  // A coin is worth 1, and a currency that no purchase turns into coins is worth 0. If 10 units
  // buy 500 coins, one unit is worth 50. The factor 1.0 below keeps fractions: 3 coins for 2 units
  // make 1.5, not 1.
  double best = currency == "COIN" ? 1 : 0;
  for (const auto& purchase : catalogue.virtualPurchases) {
    const auto cost = std::ranges::find(purchase.costs, currency, &ItemQuantity::id);
    const auto coins = std::ranges::find(purchase.rewards, "COIN", &ItemQuantity::id);
    if (cost != purchase.costs.end() && coins != purchase.rewards.end())
      best = std::max(best, 1.0 * coins->amount / cost->amount);
  }
  return best;
}

double CheapestTicketInCoins(const EconomyConfiguration& catalogue) {
  // Stays infinite when no purchase gives tickets, and then CheckMatchTerms accepts any finite
  // payout. Otherwise it is the lowest price for one ticket: 5 tickets for 1000 coins make 200.
  double cheapest = std::numeric_limits<double>::infinity();
  for (const auto& purchase : catalogue.virtualPurchases) {
    const auto tickets = std::ranges::find(purchase.rewards, "TICKET", &ItemQuantity::id);
    if (tickets == purchase.rewards.end()) continue;
    double price = 0;
    for (const auto& cost : purchase.costs) price += cost.amount * CoinValue(catalogue, cost.id);
    cheapest = std::min(cheapest, price / tickets->amount);
  }
  return cheapest;
}

}  // namespace

MatchResults EndMatch(const EconomyContent& economy, const Leaderboards& leaderboards, Call& call) {
  const auto report = call.Argument<ReportedMatch>("matchState");
  // Only checked and copied into the results; the outcome follows from the reported score alone.
  const int concedeId = call.Argument<int>("concedeId");
  if (concedeId < -1 || concedeId > 1) throw Refusal(400, "concedeId must be -1, 0 or 1.");

  auto [match, callerSeat] = NewestMatchOf(call);
  // Comes before the test for a guest, so a guest can fetch the results of a settled match while
  // the host is still there.
  if (match.results) return FromJson<MatchResults>(*match.results);
  if (callerSeat != 0 && !HostHasLeft(call, match)) {
    throw Refusal(409, "A guest may settle only once the host has left.");
  }

  // Players before the match, which is the order in which entering takes its locks. Either may have entered or
  // settled while we waited for them.
  std::set<std::string> players;
  // The set sorts the ids, so two calls that need the same players lock them in the same order and
  // cannot each hold what the other waits for.
  for (const auto& seat : match.seats) players.insert(seat.playerId);
  for (const std::string& playerId : players) call.db.Lock("player", playerId);
  call.db.Lock("match", match.lobbyId);
  match = *matches::Find(call.db, match.lobbyId);
  if (match.results) return FromJson<MatchResults>(*match.results);

  MatchResults results;
  scores::Tallies tallies;
  std::array<Ranked, 2> ranked;
  for (std::size_t player = 0; player < match.seats.size(); ++player) {
    matches::Seat& seat = match.seats[player];
    // The result of a seat that earns nothing keeps its defaults, as does the second result when
    // the match has one seat.
    if (!Earns(economy, call.db, match.kind, seat)) continue;
    results[player] = Reward(economy, leaderboards, call, tallies, match, seat.playerId,
                             PerformanceOf(report, player, economy.settlement.maxGoals), ranked[player]);
    seat.rewarded = true;
    matches::SaveSeat(call.db, match.lobbyId, seat);
  }
  // A loop of its own, because the tallies must hold the points of both players before either
  // one's standing is read.
  for (std::size_t player = 0; player < match.seats.size(); ++player) {
    const auto& [boards, metadata] = ranked[player];
    for (const auto& entry : leaderboards.Standings(call.db, boards, match.seats[player].playerId, tallies, call.now)) {
      results[player].responsesList.push_back(
          {{.score = static_cast<int>(entry.score), .rank = entry.rank, .metadata = metadata}});
    }
  }
  // Every settlement shares these rows with the others running, so they go with the commit.
  tallies.Apply(call.db);
  for (EndMatchResult& result : results) result.concedeId = concedeId;
  // From here on the match counts as settled, and later calls return these results instead of
  // paying again.
  matches::SaveResults(call.db, match.lobbyId, ToJson(results));
  return results;
}

EndMatchResult MultiplyEndMatchRewards(const EconomyContent& economy, Call& call) {
  auto [match, index] = NewestMatchOf(call);
  auto result = match.results ? FromJson<MatchResults>(*match.results)[index] : EndMatchResult{};
  if (result.adMultiplier <= 1) throw Refusal(409, "The player has no rewards to multiply.");

  std::vector<ItemQuantity> bonus;
  for (auto& [currency, amount] : result.rewards.currency) {
    // Only the difference is granted, as the base was paid at settlement: 100 coins with a
    // multiplier of 3 give a bonus of 200 and an answer of 300.
    bonus.push_back({currency, amount * (result.adMultiplier - 1)});
    amount *= result.adMultiplier;
  }
  result.adMultiplier = 1;

  // The exchange sets the flag and returns its old value, so the bonus is granted once. The stored
  // results are left as they were, which is why a repeated call still answers the same total.
  if (matches::Seat& seat = match.seats[index]; !std::exchange(seat.multiplied, true)) {
    Account(economy, call).Grant(bonus, "ad after match " + match.lobbyId);
    matches::SaveSeat(call.db, match.lobbyId, seat);
  }
  return result;
}

void CheckMatchTerms(const EconomyContent& economy, const Leaderboards& leaderboards) {
  // Bound by position, so these names must follow the order of the fields in `settlement`.
  const auto [maxGoals, paidTutorials, adMultiplier] = economy.settlement;
  for (const auto& [key, terms] : economy.matchTerms) {
    const std::string file = "remote-config/" + key + ".json";
    for (const auto& [board, bases] : terms.leaderboards) {
      if (!leaderboards.Has(board)) throw ContentError(file, "there is no leaderboard " + board);
    }

    double bestPayout = 0;
    for (const auto& [currency, bases] : terms.currencies) {
      if (currency == "TICKET") throw ContentError(file, "a match cannot pay tickets");
      // An upper bound: the best outcome with the most goals on both sides, where a negative goal
      // base counts as 0. With a best base of 100, maxGoals 5 and goal bases of 10 and -5, it is
      // 100 + 5 * 10 = 150.
      const int most = std::max({bases.winBase, bases.drawBase, bases.loseBase}) +
                       maxGoals * (std::max(bases.goalsScoredBase, 0) + std::max(bases.goalsConcededBase, 0));
      bestPayout += most * CoinValue(economy.catalogue, currency);
    }
    // Compares the sum over all currencies. With a ticket at 200 coins and a multiplier of 3, a
    // payout worth 60 passes at 180, while one worth 70 stops the start.
    if (bestPayout * adMultiplier >= CheapestTicketInCoins(economy.catalogue)) {
      throw ContentError(file, "the best payout times the ad multiplier must stay below the price of a ticket");
    }
  }
}

}  // namespace marma::server
