/*
 * Finds a card's copy limit in two steps, from identifier to rarity and from rarity to limit; a
 * miss in either gives the fallback.
 */
#include "rules/DeckConfig.h"

#include "platform/core/Log.h"

namespace marma {

int DeckConfig::GetLimit(const std::string& cardItemId, int fallback) const {
  const auto card = cardTypes.find(cardItemId);
  if (card != cardTypes.end() && typeLimit.contains(card->second)) return typeLimit.at(card->second);
  Log::Error("Error Getting Card Limit In Deck");
  return fallback;
}

void DeckConfig::Fields(JsonFields& field) {
  field("TypeLimit", typeLimit);
  field("CardTypes", cardTypes);
}

}  // namespace marma
