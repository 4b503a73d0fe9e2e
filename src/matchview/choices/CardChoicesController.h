#pragma once

#include "matchview/cards/GameActionCardBehaviour.h"
#include "matchview/choices/IChoicesController.h"

namespace marma {

/// Offers cards, outlined in the colour of the player they come from.
class CardChoicesController : public IChoicesController {
  Q_OBJECT
  QML_ELEMENT
  /// The card of each option.
  PARTS(GameActionCardBehaviour, choiceCards)
  TUNING(float, incrementValue, 3)

 public:
  void UpdatePositions(bool isMainPlayer, int count) override;
  void UpdateChoiceContent(const ChoiceParameters& choiceParams) override;
  void SetCardBackSprite(const Picture& back) override;
};

}  // namespace marma
