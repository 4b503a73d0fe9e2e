#pragma once

#include <map>
#include <string>

#include "platform/core/Json.h"
#include "rules/CardTypes.h"

namespace marma {

/// How many copies of a card a deck may hold. It comes from remote configuration.
struct DeckConfig {
  std::map<eCardRarity, int> typeLimit;
  std::map<std::string, eCardRarity> cardTypes;  ///< By item identifier.

  /// Logs an error and gives `fallback` for a card or a rarity that is not listed.
  int GetLimit(const std::string& cardItemId, int fallback) const;

  void Fields(JsonFields& field);
};

}  // namespace marma
