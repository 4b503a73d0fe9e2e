/*
 * Binds the template names to JSON keys spelled like the members, so a key changed here must
 * change in `card-templates.json` too, and gives access to the set through `MasterManagerSO`.
 */
#include "rules/CardFactorySO.h"

#include "foundation/SingletonAsset.h"

namespace marma {

void CardFactorySO::Fields(JsonFields& field) {
  field("gameActionCard", gameActionCard);
  field("uiActionCard", uiActionCard);
  field("actionCardStack", actionCardStack);
  field("cosmeticCardStack", cosmeticCardStack);
  field("packStack", packStack);
  field("cosmeticCard", cosmeticCard);
  field("cardSet", cardSet);
  field("homeCard", homeCard);
  field("blueprintBuyItem", blueprintBuyItem);
}

CardFactorySO& MasterManagerSO::cardFactorySO() {
  return SingletonAsset<CardFactorySO>::Instance();
}

}  // namespace marma
