/*
 * Maps catalogue entries to JSON keys. An action card must state its id, class and effect, while
 * its other keys are not marked as required.
 */
#include "rules/CardSO.h"

namespace marma {

void CardSO::Fields(JsonFields& field) {
  field("name", name);
  field("portrait", portrait);
  field("cardRarity", cardRarity, JsonFields::ByName);
}

void ActionCardSO::Fields(JsonFields& field) {
  // `Fields` is not virtual, so the derived version has to call the base one, or name, portrait
  // and rarity would be left out.
  CardSO::Fields(field);
  field("cardID", cardID, JsonFields::Required);
  field("cardClass", cardClass, JsonFields::Required | JsonFields::ByName);
  field("effect", effect, JsonFields::Required | JsonFields::ByName);
  field("title", title);
  field("description", description);
  field("back", back);
  field("frame", frame);
  field("descriptionSprite", descriptionSprite);
  field("chainable", chainable);
  field("continuous", continuous);
  field("iconsEnums", iconsEnums);
}

void CosmeticCardSO::Fields(JsonFields& field) {
  CardSO::Fields(field);
  field("opponentSprite", opponentSprite);
}

void CardVisual::Fields(JsonFields& field) {
  field("pattern", pattern);
  field("badge", badge);
}

}  // namespace marma
