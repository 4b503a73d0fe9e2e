#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace marma {

/// Who may read a value: anyone, the lobby's members, or only its owner (the host, for the lobby's own data).
MARMA_ENUM(LobbyVisibility, Public = 1, Member = 2, Private = 3);

/// The search field that a value fills; S1 is the first (and only) indexed string.
MARMA_ENUM(LobbyIndex, None, S1);

struct LobbyValue {
  std::string value;
  LobbyVisibility visibility = LobbyVisibility::Member;
  LobbyIndex index = LobbyIndex::None;

  bool operator==(const LobbyValue&) const = default;

  void Fields(JsonFields& field) {
    field("value", value);
    field("visibility", visibility);
    field("index", index);
  }
};

using LobbyData = std::map<std::string, LobbyValue>;

/// The key of a lobby player's data that only the server writes: the deck and the looks that they really own.
inline constexpr auto kPlayerMatchDataKey = "PlayerMatchData";

struct LobbyPlayer {
  std::string id;
  LobbyData data = {};

  std::optional<std::string> Value(const std::string& key) const;

  void Fields(JsonFields& field) {
    field("id", id);
    field("data", data);
  }
};

/// A meeting place for the players of one match.
struct Lobby {
  std::string id;
  /// The short code that a friend types to join.
  std::string lobbyCode;
  std::string name;
  std::string hostId;
  int maxPlayers = 0;
  int availableSlots = 0;
  bool isPrivate = false;
  bool isLocked = false;
  /// In the order they came, so the creator is first.
  std::vector<LobbyPlayer> players;
  LobbyData data;
  /// Rises with every change.
  int version = 0;

  std::optional<std::string> Value(const std::string& key) const;
  bool HasPlayer(std::string_view playerId) const;

  void Fields(JsonFields& field) {
    field("id", id);
    field("lobbyCode", lobbyCode);
    field("name", name);
    field("hostId", hostId);
    field("maxPlayers", maxPlayers);
    field("availableSlots", availableSlots);
    field("isPrivate", isPrivate);
    field("isLocked", isLocked);
    field("players", players);
    field("data", data);
    field("version", version);
  }
};

struct CreateLobbyRequest {
  std::string name;
  int maxPlayers = 2;
  bool isPrivate = false;
  LobbyData data = {};
  /// The creator's own data; who that is, the server knows.
  LobbyData playerData = {};

  void Fields(JsonFields& field) {
    field("name", name);
    field("maxPlayers", maxPlayers);
    field("isPrivate", isPrivate);
    field("data", data);
    field("playerData", playerData);
  }
};

/// An absent filter lets every lobby through.
struct QuickJoinRequest {
  std::optional<int> availableSlots = {};
  std::optional<std::string> s1 = {};
  LobbyData playerData = {};

  void Fields(JsonFields& field) {
    field("availableSlots", availableSlots);
    field("s1", s1);
    field("playerData", playerData);
  }
};

struct JoinByCodeRequest {
  std::string lobbyCode;
  LobbyData playerData = {};

  void Fields(JsonFields& field) {
    field("lobbyCode", lobbyCode);
    field("playerData", playerData);
  }
};

/// Changes only what it names.
struct LobbyUpdate {
  std::optional<bool> isLocked = {};
  LobbyData data = {};

  void Fields(JsonFields& field) {
    field("isLocked", isLocked);
    field("data", data);
  }
};

enum class LobbyReason {
  ValidationError = 16000,
  LobbyNotFound = 16001,
  PlayerNotFound = 16002,
  LobbyFull = 16004,
  LobbyLocked = 16005,
  NoOpenLobbies = 16006,
  InvalidJoinCode = 16010,
  Unauthorized = 16401,
  Forbidden = 16403,
  Conflict = 16409,
  RateLimited = 16429,
  AlreadySubscribed = 16601,
  SubscriptionLostWhileBusy = 16603,
  EventServiceConnectionError = 16604,
  NetworkError = 16998,
  Unknown = 16999,
};

}  // namespace marma
