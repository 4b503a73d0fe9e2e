/*
 * Declares the screen that keeps the picks, their total and the state of the pending request.
 */
#pragma once

#include "menus/collection/CollectionScreens.h"
#include "menus/collection/decks/DeckBuildingLogic.h"
#include "shell/Soon.h"
#include "shell/popups/PopupRequest.h"

namespace marma {

/// Turns spare blueprints and cosmetics into TIFO.
class CardToTifoScreen : public CollectionSubScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(CardToTifoScreenBase)
  PART(GridSlotController, gridController)
  PART(Button, convertButton)
  PART(Label, rewardText)
  PART(Soon, refusal)

 public:
  // Limits copies, not different ids: 9 of one and 3 of another reach it.
  static constexpr int kMaxPicks = 12;

  Task<> Open(NavigationArgs args) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { _gridController->ClearSlots(); }
  void OnCardSelected(UIStack& stack) override;

  void ReloadItems();
  void Pick(UIStack& stack, int reward);
  void ShowTotal(int tifoAmount);
  Task<> DissolveItems();
  void ShowRewardPopup(int amount);

  CardCounts _dissolvedItems;
  // The rewards of the copies in _dissolvedItems, added up.
  int _tifoAmount = 0;
  // True while a dissolve request is awaited.
  bool _isUpdating = false;
  PopupHandle _showRewardPopup;
};

}  // namespace marma
