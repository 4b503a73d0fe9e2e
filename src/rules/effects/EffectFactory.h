#pragma once

#include "rules/CardTypes.h"
#include "rules/effects/IEffect.h"

/// Hands out the one instance of each effect.
namespace marma::EffectFactory {

/// Throws `std::out_of_range` for a value that is not an `Effect`.
const IEffect& GetEffect(Effect effectEnum);

/// The effect that the catalogue gives a card.
const IEffect& GetCardEffect(int cardId);

}  // namespace marma::EffectFactory
