/*
 * Derives token ids from leaderboard ranks and keeps a token history to a bounded length.
 */
#include "economy/records/TokenDetails.h"

#include <algorithm>
#include <cctype>

namespace marma {

std::optional<std::string> TokenDetails::IdFor(std::string_view leaderboardId, int rank) {
  constexpr int kPodium = 3;
  constexpr int kWinners = 10;
  if (rank < 0 || rank >= kWinners) return std::nullopt;

  std::string board(leaderboardId);
  // toupper is undefined for negative values, hence the unsigned char.
  std::ranges::transform(board, board.begin(),
                         [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
  // Rank 0 gives TOP1 and rank 2 TOP3; ranks 3 to 9 share TOP10.
  return fmt::format("LEADERBOARD_TOKEN_TOP{0}_{1}", rank < kPodium ? rank + 1 : kWinners, board);
}

void LeaderboardRewardDetails::AddToken(TokenDetails token) {
  tokenHistory.push_back(std::move(token));
  // The oldest tokens are at the front, so they go first.
  if (tokenHistory.size() > kMaxSize) tokenHistory.erase(tokenHistory.begin(), tokenHistory.end() - kMaxSize);
}

}  // namespace marma
