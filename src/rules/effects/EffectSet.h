#pragma once

#include <array>

#include "rules/effects/IEffect.h"

namespace marma {

/// The ten effects of one card class, in card order.
using EffectSet = std::array<const IEffect*, 10>;

extern const EffectSet kAttackingEffects;
extern const EffectSet kKnowledgeEffects;
extern const EffectSet kTacticalEffects;

template <class TEffect>
inline constexpr TEffect kEffectInstance{};

template <class... TEffects>
constexpr EffectSet MakeEffectSet() {
  static_assert(sizeof...(TEffects) == std::tuple_size_v<EffectSet>);
  return {&kEffectInstance<TEffects>...};
}

}  // namespace marma
