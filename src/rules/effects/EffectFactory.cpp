/*
 * Turns an effect's value into the shared instance by its distance from the first effect of its
 * set; a card id goes through the catalogue first.
 */
#include "rules/effects/EffectFactory.h"

#include <stdexcept>

#include "foundation/MasterManagerSO.h"
#include "rules/effects/EffectSet.h"

namespace marma::EffectFactory {

const IEffect& GetEffect(Effect effectEnum) {
  for (const auto& [first, effects] :
       {std::pair{Effect::A1, &kAttackingEffects}, {Effect::T1, &kTacticalEffects}, {Effect::K1, &kKnowledgeEffects}}) {
    // Relies on the sets being listed in ascending order.
    if (effectEnum < first) break;
    const int index = CardId(effectEnum) - CardId(first);
    if (index < std::ssize(*effects)) return *(*effects)[index];
  }
  throw std::out_of_range("effectEnum");
}

const IEffect& GetCardEffect(int cardId) {
  return GetEffect(MasterManagerSO::GetCardEffectEnum(cardId));
}

}  // namespace marma::EffectFactory
