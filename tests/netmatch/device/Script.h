#pragma once

#include "platform/core/Json.h"

namespace marma::testing {

// Multiples of real time. Matchmaking has time limits that the other process must meet; a match has none.
inline constexpr double kLobbyPace = 2;
inline constexpr double kMatchPace = 20;
inline constexpr int kLongSearch = 600;

MARMA_ENUM(Road, Search, Create, Join);

/// What the other game process does.
struct Script {
  Road road = Road::Search;
  std::string code = {};
  bool concedes = false;
  /// The process is killed the moment it logs these words.
  std::string dieAt = {};

  void Fields(JsonFields& field) {
    field("road", road);
    field("code", code);
    field("concedes", concedes);
    field("dieAt", dieAt);
  }
};

}  // namespace marma::testing
