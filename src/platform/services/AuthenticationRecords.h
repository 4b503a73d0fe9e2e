#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Json.h"

namespace marma {

inline constexpr auto kGooglePlayGames = "google-play-games";
inline constexpr auto kAppleGameCenter = "apple-game-center";

struct GooglePlayGamesCredentials {
  std::string accessCode;

  void Fields(JsonFields& field) { field("accessCode", accessCode); }
};

struct AppleGameCenterCredentials {
  std::string signature;
  std::string teamPlayerId;
  std::string publicKeyUrl;
  std::string salt;
  std::uint64_t timestamp = 0;

  void Fields(JsonFields& field) {
    field("signature", signature);
    field("teamPlayerId", teamPlayerId);
    field("publicKeyUrl", publicKeyUrl);
    field("salt", salt);
    field("timestamp", timestamp);
  }
};

struct SignInReply {
  std::string playerId;
  std::string accessToken;
  std::string sessionToken;
  /// name#digits; empty until the player has chosen one.
  std::string name;

  void Fields(JsonFields& field) {
    field("playerId", playerId);
    field("accessToken", accessToken);
    field("sessionToken", sessionToken);
    field("name", name);
  }
};

struct PlayerInfo {
  std::string playerId;
  std::string name;
  /// The player's id on each linked platform, by the platform's name.
  std::map<std::string, std::string> identities;

  /// Empty when none is linked.
  std::string GooglePlayGamesId() const {
    return identities.contains(kGooglePlayGames) ? identities.at(kGooglePlayGames) : "";
  }

  void Fields(JsonFields& field) {
    field("playerId", playerId);
    field("name", name);
    field("identities", identities);
  }
};

/// The codes of an `AuthenticationError`.
namespace AuthenticationErrorCodes {
inline constexpr int kInvalidParameters = 10002;
/// The platform account belongs to another player.
inline constexpr int kAccountAlreadyLinked = 10003;
/// The player already has another account of that platform.
inline constexpr int kAccountLinkLimitExceeded = 10004;
inline constexpr int kInvalidSessionToken = 10007;
/// The server has no way to check accounts of that platform.
inline constexpr int kInvalidProvider = 10008;
/// Every digit of the name is held by a namesake, so only another name will do. A refusal with no code of its own, and
/// so its HTTP status.
inline constexpr int kNameHasNoDigitsLeft = 409;
}  // namespace AuthenticationErrorCodes

}  // namespace marma
