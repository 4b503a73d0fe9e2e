/*
 * Turns each leaderboard question into one GET request under `/v1/leaderboards/` and decodes the
 * JSON reply into records. The player's own scores are asked for as `me`, so no player id goes
 * into the path.
 */
#include "platform/services/LeaderboardsClient.h"

#include <fmt/format.h>

namespace marma {
namespace {

std::string BoardPath(const std::string& leaderboardId) {
  return "/v1/leaderboards/" + UrlEscape(leaderboardId);
}

}  // namespace

Task<std::vector<LeaderboardEntry>> LeaderboardsClient::GetScores(std::string leaderboardId, int limit,
                                                                  bool includeMetadata) {
  // A bool is formatted as a word, so a limit of 10 without metadata ends in
  // `/scores?limit=10&includeMetadata=false`.
  const auto path =
      fmt::format("{0}/scores?limit={1}&includeMetadata={2}", BoardPath(leaderboardId), limit, includeMetadata);
  // The entries sit inside `results`, so the raw reply is fetched and unwrapped here, where the
  // other methods decode the whole reply with `Fetch`.
  const Json reply = co_await _connection.Send<LeaderboardError>("GET", path);
  co_return reply["results"].As<std::vector<LeaderboardEntry>>();
}

Task<LeaderboardEntry> LeaderboardsClient::GetPlayerScore(std::string leaderboardId, bool includeMetadata) {
  const auto path = fmt::format("{0}/scores/me?includeMetadata={1}", BoardPath(leaderboardId), includeMetadata);
  return _connection.Fetch<LeaderboardError, LeaderboardEntry>("GET", path);
}

Task<LeaderboardVersions> LeaderboardsClient::GetVersions(std::string leaderboardId) {
  return _connection.Fetch<LeaderboardError, LeaderboardVersions>("GET", BoardPath(leaderboardId) + "/versions");
}

Task<LeaderboardEntry> LeaderboardsClient::GetVersionPlayerScore(std::string leaderboardId, std::string versionId) {
  const auto path = fmt::format("{0}/versions/{1}/scores/me", BoardPath(leaderboardId), UrlEscape(versionId));
  return _connection.Fetch<LeaderboardError, LeaderboardEntry>("GET", path);
}

}  // namespace marma
