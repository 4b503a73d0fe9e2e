#pragma once

#include "foundation/MasterManagerSO.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace marma {

MARMA_ENUM(eColor, PlayableCard, Activated, NonActivated, Red, Blue, Purple);

/// The colours that a card's outline takes during a match.
struct ColorsSO {
  static constexpr std::string_view kFile = "match-colors.json";

  SerializableDictionary<eColor, Color> colorsDict;

  void Fields(JsonFields& field);
};

}  // namespace marma
