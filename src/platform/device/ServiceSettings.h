#pragma once

#include <string>

#include "platform/core/Json.h"

namespace marma {

/// Where the game's services are. `services.json` ships with the game; a file of that name in the config folder
/// replaces the members it gives.
struct ServiceSettings {
  std::string server;
  /// The question and account service.
  std::string webService;
  /// Linked from shared pictures, and where a desktop gets the game's updates.
  std::string webSite;
  /// The second analytics pipeline.
  std::string eventDataPlane;
  std::string eventControlPlane;
  std::string eventWriteKey;

  /// Read once in each run of the game.
  static const ServiceSettings& Get();

  void Fields(JsonFields& field);
};

}  // namespace marma
