#pragma once

#include "platform/core/Json.h"

namespace marma {

/// The cloud-storage keys under which the server keeps what a player has equipped.
namespace LoadoutKeys {

inline constexpr const char* kAvatar = "Avatar";
inline constexpr const char* kBall = "Ball";
inline constexpr const char* kEmotes = "Emotes";
inline constexpr const char* kStadium = "Stadium";

inline std::string DeckAt(int index) {
  return "Deck_" + std::to_string(index);
}

}  // namespace LoadoutKeys

inline constexpr std::size_t kEmoteSlots = 3;

/// Item ids. A player chooses only the full avatar; the other parts are carried along.
struct Avatar {
  using Part = std::optional<std::string>;

  std::string fullAvatar = {};
  Part eyes = {}, eyebrows = {}, eyesColor = {}, hair = {}, hairColor = {}, mouth = {}, beard = {}, nose = {};
  Part ears = {}, faceShape = {}, faceColor = {}, tattoo = {}, accessories = {};

  bool operator==(const Avatar&) const = default;
  void Fields(JsonFields& field);
};

/// The item ids of a stadium's three parts.
struct Stadium {
  std::string graveyard = {};
  std::string deck = {};
  std::string playground = {};

  /// The stadium that every player starts with.
  static Stadium Default();

  /// The parts of `other` that differ from these.
  std::vector<std::string> GetDifferences(const Stadium& other) const;

  bool operator==(const Stadium&) const = default;
  void Fields(JsonFields& field);
};

}  // namespace marma
