#pragma once

#include "foundation/MasterManagerSO.h"
#include "rules/Choices.h"
#include "rules/MatchMessages.h"

namespace marma {

/// The pictures and captions that choices are shown with.
struct ChoicesDictSo {
  static constexpr std::string_view kFile = "choices.json";

  PictureTable choicesSprites;  ///< By an option's `spriteAddress`.
  SerializableDictionary<eChooseCardReason, Captions> choiceReasons;
  SerializableDictionary<eMatchItems, Captions> choiceOrigin;  ///< Whose cards are offered: one's own, the opponent's.
  /// Where the opponent picks among the opponent's own cards, which are "his", not "the opponent's" a second time.
  SerializableDictionary<eMatchItems, std::string> opponentsOwnOrigin;
  SerializableDictionary<eChoiceType, std::vector<Picture>> choicesDefaultSprites;  ///< By position on screen.

  /// Empty for an option whose picture this version of the game does not have.
  Picture GetChoiceSprite(const ChoiceDetails& option) const { return choicesSprites[option.spriteAddress]; }

  void Fields(JsonFields& field);
};

}  // namespace marma
