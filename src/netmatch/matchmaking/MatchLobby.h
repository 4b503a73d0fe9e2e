#pragma once

#include <stdexcept>

#include "platform/core/Enum.h"

namespace marma {

/// A lobby holds it by name.
MARMA_ENUM(eMatchType, Bot, Online, Custom, Tutorial);

inline constexpr auto kDefaultMatchKey = "Default_Match";
inline constexpr auto kMatchScene = "GameSceneRefactor";
inline constexpr auto kKickedForInactivity = "Kicked for inactivity.";

/// What matchmaking writes into a lobby, for the other device, the server and the match owner to read.
namespace LobbyKeys {

inline constexpr auto kMatchType = "t";
inline constexpr auto kJoinCode = "j";
inline constexpr auto kConfigKey = "ConfigKey";
inline constexpr auto kBotData = "BotData";
/// Of each player. The server turns it into that player's match data.
inline constexpr auto kDeckIndex = "DeckIndex";

}  // namespace LobbyKeys

/// A service could not be reached, which the player is told as a lost connection.
struct TimeoutError : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace marma
