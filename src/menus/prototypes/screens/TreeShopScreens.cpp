/*
 * Switches the shop between its tabs, with one current at a time, and fades them in and out. A
 * closing tab goes back to its base state once it has faded out.
 */
#include "menus/prototypes/screens/TreeShopScreens.h"

#include "platform/core/Log.h"

namespace marma {

void ShopScreen::ChangeSubScreen(EScreenNames name) {
  const auto tabs = SubScreens();
  const auto tab = std::ranges::find(tabs, name, &UIScreenBase::ScreenName);
  if (tab == tabs.end()) throw std::out_of_range(fmt::format("The shop has no tab {0}.", name));
  if (*tab == _currentShopTabScreen) return;

  // No tab is current before the first call, so that one opens a tab without closing another.
  if (UIScreenBase* previous = std::exchange(_currentShopTabScreen, *tab)) previous->CloseScreen(true);
  _currentShopTabScreen->OpenScreen(true, {});
}

void ShopTabScreen::OpenScreen(bool, TweenEnd) {
  SetOn(false);
  FadeIn();
}

void ShopTabScreen::CloseScreen(bool) {
  SetOn(false);
  FadeOut().OnComplete([this] { GoBase(); });
}

void ShopCoinsScreen::GoBase() {
  Log::Info("Go Base Shop Coins");
}

void ShopGemsScreen::GoBase() {
  Log::Info("Go Base Shop Gems");
}

void ShopPacksScreen::GoBase() {
  Log::Info("Go Base Shop Packs");
}

}  // namespace marma
