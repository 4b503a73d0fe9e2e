#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Paths.h"
#include "rules/CardTypes.h"

// The entries of the two catalogues.
namespace marma {

/// Anything that is shown as a card.
struct CardSO {
  std::string name;  ///< An action card's is the name of its `Effect`; a cosmetic's is the one that players read.
  Picture portrait;
  eCardRarity cardRarity = eCardRarity::Common;

  void Fields(JsonFields& field);
};

/// A card that can be played.
struct ActionCardSO : CardSO {
  int cardID = 0;
  CardClass cardClass = CardClass::Attacking;
  Effect effect = Effect::A1;
  std::string title;
  std::string description;  ///< Two or three short lines.
  Picture back;
  Picture frame;
  Picture descriptionSprite;  ///< The box that the description is written in.
  bool chainable = true;      ///< May be played when a card says "play another card".
  bool continuous = false;    ///< Stays on the field and resolves again every turn.
  std::vector<eEffectsActionIcon> iconsEnums;

  void Fields(JsonFields& field);
};

/// An avatar, ball, stadium part, emote, card back or pack.
struct CosmeticCardSO : CardSO {
  Picture opponentSprite;  ///< Optional: how it looks when it is the opponent's.

  const Picture& GetPlayerSprite(bool isMainPlayer) const {
    return isMainPlayer || opponentSprite.empty() ? portrait : opponentSprite;
  }

  void Fields(JsonFields& field);
};

/// What lies under and over a card's portrait.
struct CardVisual {
  Picture pattern;
  Picture badge;

  void Fields(JsonFields& field);
};

}  // namespace marma
