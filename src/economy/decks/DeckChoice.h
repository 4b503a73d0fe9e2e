#pragma once

#include <string>

#include "economy/records/Deck.h"
#include "platform/core/Paths.h"

/// Each way into a match remembers its own deck, as an index in the device's preferences.
namespace marma::DeckChoice {

/// The player's deck at that index; null if there is none.
const Deck* DeckAt(int index);
/// The nearest index that holds a deck; 0 when there is no deck at all.
int Clamp(int index);
/// The clamped index that is kept under the key.
int Stored(const std::string& deckSaveKey);

const Picture& CardBackOf(const Deck& deck);

}  // namespace marma::DeckChoice
