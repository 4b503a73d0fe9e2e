/*
 * Finds a card's visual in the shared card list; a blank card throws.
 */
#include "matchview/cards/CardBehaviourBase.h"

#include "rules/CardsSosList.h"

namespace marma {

CardVisual ActionCardBehaviourBase::SolveCardVisual() const {
  return MasterManagerSO::cardsSOsList().GetVisual(GetCardDetails());
}

}  // namespace marma
