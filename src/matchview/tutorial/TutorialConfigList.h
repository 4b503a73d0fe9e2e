#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/MasterManagerSO.h"
#include "platform/core/Json.h"
#include "platform/core/Paths.h"

namespace marma {

/// The coach marks.
MARMA_ENUM(eTutorial, QuestionAnswer, QuestionDetails, TurnResult, CardIntro, PlayCard, CardTypes,
           ClickOnMainPlayerCardHand, PlayerColors, ClickOnOpponentFieldCard, ExplainPlayAnotherCard, PlayAnotherCard,
           HandLimitIntro, VarIntro, OpponentAnswerFirst);
/// Where a caption comes from. `Center` appears in place, and `CenterAnimated` rises into it.
MARMA_ENUM(eTutorialItemDirection, Left = -1, Center, Right, CenterAnimated);
MARMA_ENUM(eTutorialItemEffect, Normal, FadeInOut, ScaleUp);
/// The card that the player is asked to tap.
MARMA_ENUM(eCardClick, MainPlayer_Hand, MainPlayer_Field, OtherPlayer_Field);

/// One caption of a coach mark: a picture, and the words beside it.
struct TutorialItemConfig {
  /// How far down the screen its middle comes to rest, from 0 to 1.
  float heightFactor = 0;
  Picture sprite;
  std::string title;
  std::string text;
  eTutorialItemDirection direction = eTutorialItemDirection::Center;
  eTutorialItemEffect effect = eTutorialItemEffect::Normal;

  void Fields(JsonFields& field);
};

struct TutorialConfig {
  /// In the order they appear.
  std::vector<TutorialItemConfig> items;

  void Fields(JsonFields& field);
};

/// What the coach says, and how far this device's player has got with the tutorial matches.
struct TutorialConfigList {
  static constexpr std::string_view kFile = "tutorial.json";

  /// Raising it makes everyone play the tutorial again.
  int tutorialVersion = 0;
  /// At most 3.
  int tutorialMatches = 3;
  Picture defaultHighlight;
  Picture handSprite;
  SerializableDictionary<eTutorial, TutorialConfig> tutorialDictionary;

  /// The tutorial match that is due, if any.
  std::optional<int> GetNextTutorialIndex() const;
  void CompleteTutorial(int index) const;
  const TutorialConfig& GetConfig(eTutorial tutorial) const { return tutorialDictionary.at(tutorial); }

  void Fields(JsonFields& field);
};

}  // namespace marma
