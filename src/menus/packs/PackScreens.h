#pragma once

#include "menus/collection/grids/ItemContainers.h"
#include "menus/collection/widgets/TabsController.h"
#include "menus/collection/widgets/UICardPanel.h"
#include "platform/scene/Sprite.h"

namespace marma {

/// The collection's page of unopened packs.
class PacksScreen : public TabContent {
  Q_OBJECT
  QML_NAMED_ELEMENT(PacksScreenBase)
  PART(UICardPanel, cardPanel)

 public:
  using TabContent::TabContent;

 private:
  void OnEnabled() override;
  void OnCardSelected(UIStack& stack);
  Task<> OpenPack(std::string packId, Picture look);
};

/// Shows what the server found in a pack. It takes the item ids "ActionCards" and "CosmeticsCards", and may be given
/// the pack's "Picture".
class PackOpeningScreen : public UISubScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(PackOpeningScreenBase)
  PART(Button, skipAnimationButton)
  PART(Button, continueButton)
  PART(Sprite, pack)

 public:
  using ItemIds = std::vector<std::string>;

  /// With the action cards and the cosmetics.
  static inline Event<const ItemIds&, const ItemIds&> PackOpened;
  static inline Event<> PackOpeningScreenClosed;
  static inline Event<> AnimationSkipped;

  Task<> Open(NavigationArgs args) override;
  Task<> Close(NavigationArgs args) override;
  void SkipAnimation() { AnimationSkipped.Raise(); }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void ShowContinue(bool shown);
};

}  // namespace marma
