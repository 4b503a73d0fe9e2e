#pragma once

#include <string>
#include <vector>

#include "foundation/MasterManagerSO.h"
#include "platform/core/Json.h"
#include "platform/core/Paths.h"

namespace marma {

struct EmoteConfig {
  Picture emoteSprite;
  std::string emoteName;
  std::string emoteClip;

  void Fields(JsonFields& field);
};

struct EmoteDetails {
  EmoteConfig config;
  std::string emoteId;
};

/// Pictures, names and sounds for emotes. The match itself takes its pictures from the cosmetic catalogue.
struct EmotesDictSO {
  static constexpr std::string_view kFile = "emotes.json";

  SerializableDictionary<std::string, EmoteConfig> emotesDetailsDict;  ///< By item identifier.
  std::vector<EmoteConfig> emotesConfigs;

  void Fields(JsonFields& field);
};

}  // namespace marma
