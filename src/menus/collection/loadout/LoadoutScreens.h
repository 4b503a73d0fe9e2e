#pragma once

#include "economy/records/Loadout.h"
#include "menus/collection/CollectionScreens.h"

namespace marma {

/// Chooses one part of the loadout. The choice is made on the screen, and is equipped only when it is saved.
class LoadoutScreen : public CollectionSubScreen {
  Q_OBJECT
  QML_ANONYMOUS
  PART(Button, saveButton)

 public:
  Task<> Open(NavigationArgs args) override;

 protected:
  /// A place for one item of a kind: the grid it is chosen from, and where the choice is shown.
  struct Place {
    eItemType type;
    CosmeticItemContainer* itemsGrid;
    UIBehaviourBase* card;
    PictureView* image;

    /// Starts with that item, or with the default if the grid lacks it. Answers the id of the one it took.
    std::string Take(const std::string& itemId) const;
    /// Swaps the item for a copy from the stack, if that is of its kind and has one.
    bool TrySwap(std::string& itemId, UIStack& stack) const;
    void Show(const UIStack& stack) const;
  };

  void OnCreated() override;
  /// Makes what is equipped the choice.
  virtual void PlaceEquipped() = 0;
  virtual bool TryChoose(UIStack& stack) = 0;
  virtual bool IsChanged() const = 0;
  virtual Task<> SaveChoice() = 0;
  void CheckChanges() { _saveButton->SetInteractable(IsChanged()); }

 private:
  void OnCardSelected(UIStack& stack) override;
  Task<> Save();

  bool _isUpdating = false;
};

class AvatarSelectionScreen : public LoadoutScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AvatarSelectionScreenBase)
  PART(CosmeticItemContainer, avatarsGrid)
  PART(UIBehaviourBase, placedAvatarCard)
  PART(PictureView, placedAvatarImage)

 private:
  Place AvatarPlace() const {
    return {eItemType::AVATAR_FULLAVATAR, _avatarsGrid, _placedAvatarCard, _placedAvatarImage};
  }
  void PlaceEquipped() override;
  bool TryChoose(UIStack& stack) override { return AvatarPlace().TrySwap(_avatar.fullAvatar, stack); }
  bool IsChanged() const override;
  Task<> SaveChoice() override;

  Avatar _avatar;
};

class BallSelectionScreen : public LoadoutScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(BallSelectionScreenBase)
  PART(CosmeticItemContainer, ballGrid)
  PART(UIBehaviourBase, placedCosmeticBall)
  PART(PictureView, placedBallImage)

 private:
  Place BallPlace() const { return {eItemType::BALL, _ballGrid, _placedCosmeticBall, _placedBallImage}; }
  void PlaceEquipped() override;
  bool TryChoose(UIStack& stack) override { return BallPlace().TrySwap(_currentBall, stack); }
  bool IsChanged() const override;
  Task<> SaveChoice() override;

  std::string _currentBall;
};

/// Chooses the emotes that the player can send in a match. Their order is no change.
class EmoteSelectionScreen : public LoadoutScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(EmoteSelectionScreenBase)
  PART(CosmeticItemContainer, itemsContainer)
  PART(GridSlotController, slotsController)

 private:
  void OnDisabled() override { _slotsController->ClearSlots(); }
  void PlaceEquipped() override;
  bool TryChoose(UIStack& stack) override;
  bool IsChanged() const override;
  Task<> SaveChoice() override;

  std::vector<std::string> _currentEmotes;
};

/// Chooses a stadium's three parts, and can show them together.
class StadiumSelectionScreen : public LoadoutScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(StadiumSelectionScreenBase)
  PART(Button, previewButton)
  PART(Button, previewPanel)

 private:
  struct StadiumItemFields {
    Place place;
    std::string Stadium::*property;
  };

  void OnCreated() override;
  void OnDisabled() override { _previewPanel->SetActive(false); }
  void PlaceEquipped() override;
  bool TryChoose(UIStack& stack) override;
  bool IsChanged() const override;
  Task<> SaveChoice() override;

  std::vector<StadiumItemFields> _itemFields;
  Stadium _currentStadium;
};

}  // namespace marma
