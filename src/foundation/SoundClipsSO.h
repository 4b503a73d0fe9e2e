#pragma once

#include <optional>
#include <string>

#include "foundation/SoundClip.h"
#include "platform/core/Json.h"
#include "platform/core/SerializableDictionary.h"

namespace marma {

/// Which of the synthesiser's clips each sound effect plays.
struct SoundClipsSO {
  static constexpr std::string_view kFile = "sound-clips.json";

  SerializableDictionary<SoundClip, std::string> audioClipsDictionary;

  /// Throws for an effect that has no entry.
  const std::string& GetClip(SoundClip clip) const { return audioClipsDictionary.at(clip); }
  /// None for a missing or empty entry.
  std::optional<std::string> TryGetAudioClip(SoundClip clip) const {
    const std::string name = audioClipsDictionary[clip];
    return name.empty() ? std::nullopt : std::optional(name);
  }

  void Fields(JsonFields& field) { field("audioClipsDictionary", audioClipsDictionary); }
};

}  // namespace marma
