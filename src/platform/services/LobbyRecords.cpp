/*
 * Looks up lobby and player data by key, and lobby members by id.
 */
#include "platform/services/LobbyRecords.h"

#include <algorithm>

namespace marma {
namespace {

// A missing key gives none, while a key stored with empty text gives an empty string, so callers
// can tell them apart.
std::optional<std::string> Find(const LobbyData& data, const std::string& key) {
  const auto found = data.find(key);
  if (found == data.end()) return std::nullopt;
  return found->second.value;
}

}  // namespace

std::optional<std::string> LobbyPlayer::Value(const std::string& key) const {
  return Find(data, key);
}

std::optional<std::string> Lobby::Value(const std::string& key) const {
  return Find(data, key);
}

bool Lobby::HasPlayer(std::string_view playerId) const {
  return std::ranges::count(players, playerId, &LobbyPlayer::id) > 0;
}

}  // namespace marma
