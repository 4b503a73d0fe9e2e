#pragma once

#include <array>

#include "platform/core/Enum.h"

namespace marma {

/// What a card does. Its number is also the card's id, and its letter the card's class.
// clang-format off
MARMA_ENUM(Effect,
           A1 = 0, A2, A3, A4, A5, A6, A7, A8, A9, A10,
           T1 = 100, T2, T3, T4, T5, T6, T7, T8, T9, T10,
           K1 = 200, K2, K3, K4, K5, K6, K7, K8, K9, K10);
// clang-format on

/// No card is of the class `All`; it serves filters.
MARMA_ENUM(CardClass, Attacking, Knowledge, Tactical, All);

MARMA_ENUM(eCardRarity, Common, Rare, Epic);

/// The keywords shown with a card.
MARMA_ENUM(eEffectsActionIcon, Discover, Condition, Discard, Goals, Continuous, Coin);

/// A number of cards for each `CardClass`.
using ClassCounts = std::array<int, 3>;

// A player's three field slots.
inline constexpr int kPlayedSlot = 0;      ///< The card played this turn.
inline constexpr int kAsideSlot = 1;       ///< Where that card goes when it lets its owner play another.
inline constexpr int kContinuousSlot = 2;  ///< A continuous card, from turn to turn.

constexpr int CardId(Effect effect) {
  return ToInt(effect);
}

}  // namespace marma
