/*
 * Hands out the end-of-season prize of the rewarded leaderboard when a player's game asks for it.
 * The check looks up the latest archived season, compares it with the player's stored history,
 * grants a token if the rank earned one, and saves the history so that the season is not checked
 * twice.
 */
#include "foundation/CloudResponse.h"
#include "server/economy/Account.h"
#include "server/functions/Modules.h"
#include "server/store/CloudValues.h"

namespace marma::server {
namespace {

using Reply = CloudResponse<TokenDetails>;

std::optional<TokenDetails> PrizeOf(const EconomyContent& economy, const Leaderboards& leaderboards, Call& call,
                                    const std::string& season) {
  const auto entry = leaderboards.ArchivedEntry(call.db, kRewardedLeaderboard, season, call.playerId, call.now);
  // Turning up in a thin bucket is not winning it.
  if (!entry || entry->score <= 0) return std::nullopt;
  const auto tokenId = TokenDetails::IdFor(kRewardedLeaderboard, entry->rank);
  // A rank may have no token, and a token that the catalogue does not know is treated as no prize
  // rather than granted.
  if (!tokenId || !economy.catalogue.GetItem(*tokenId)) return std::nullopt;
  return TokenDetails{*tokenId, kRewardedLeaderboard, season, call.now, entry->rank, static_cast<int>(entry->score)};
}

Reply CheckLeaderboardReward(const EconomyContent& economy, const Leaderboards& leaderboards, Call& call) {
  const auto season = leaderboards.LatestArchived(call.db, kRewardedLeaderboard, call.now);
  if (!season) return Reply::Success({}, "No season has ended yet.");

  // A player without a history starts from an empty one.
  auto history =
      cloud_values::Find(call.db, call.playerId, kRewardHistoryKey).value_or(Json()).As<LeaderboardRewardsHistory>();
  // A reference into `history`, so the changes made through it are saved by the Put below.
  LeaderboardRewardDetails& board = history[kRewardedLeaderboard];
  if (board.lastCheckedVersion == *season) return Reply::Success({}, "This season has already been checked.");

  // Marked whether or not there is a prize, so a season without one is also looked up only once.
  board.lastCheckedVersion = *season;
  const auto prize = PrizeOf(economy, leaderboards, call, *season);
  if (prize) {
    Account(economy, call).GrantToken(*prize);
    board.AddToken(*prize);
  }
  cloud_values::Put(call.db, call.playerId, kRewardHistoryKey, history);
  return Reply::Success(prize, prize ? "The player won a prize." : "The player won no prize this season.");
}

}  // namespace

void AddLeaderboardModules(Api& api, const EconomyContent& economy, const Leaderboards& leaderboards) {
  // Fails at registration, before any player can ask about a board that does not exist.
  if (!leaderboards.Has(kRewardedLeaderboard))
    throw ContentError("leaderboards.json", fmt::format("{0} is missing", kRewardedLeaderboard));

  api.Function("Module_LeaderboardRewards", "CheckLeaderboardReward",
               With(CheckLeaderboardReward, economy, leaderboards));
  // A player joins a board, and a bucket, with the first settled match of a season; there is nothing to prepare.
  api.Function("LeaderBoardsModule", "NewUserInitialization", [](Call&) { return Json::Object(); });
}

}  // namespace marma::server
