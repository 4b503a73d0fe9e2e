#pragma once

#include "menus/prototypes/screens/UIScreenBase.h"

namespace marma {

/// The shop of the screen tree. It sells nothing: it and its tabs only fade.
class ShopScreen : public UIScreenBase {
  Q_OBJECT
  QML_ELEMENT
  OPTIONAL_PART(UIScreenBase, currentShopTabScreen)

 public:
  void OpenScreen(bool, TweenEnd onTweenEnd) override { FadeIn(onTweenEnd); }
  void CloseScreen(bool) override { FadeOut(); }
  void GoBase() override {}

  /// Switches tab without the tree. A name that is none of its tabs is a `std::out_of_range`.
  void ChangeSubScreen(EScreenNames name);
  void GoToSubScreen(EScreenNames name) { ChangeSubScreen(name); }
  using UIScreenBase::GoToSubScreen;
};

/// A tab takes no touches while it fades, and never calls back.
class ShopTabScreen : public ShopScreen {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void OpenScreen(bool, TweenEnd) override;
  void CloseScreen(bool) override;
};

class ShopCoinsScreen : public ShopTabScreen {
  Q_OBJECT
  QML_ELEMENT

 public:
  void GoBase() override;
  void OpenInstantly() { ShowInstantly(true); }
  void CloseInstantly() { ShowInstantly(false); }
};

class ShopGemsScreen : public ShopTabScreen {
  Q_OBJECT
  QML_ELEMENT

 public:
  void GoBase() override;
};

class ShopPacksScreen : public ShopTabScreen {
  Q_OBJECT
  QML_ELEMENT

 public:
  void GoBase() override;
};

}  // namespace marma
