/*
 * Fades the tree's screens in and out, switching them off first. A closing CollectionScreen
 * returns to its base state only after the fade.
 */
#include "menus/prototypes/screens/TreeScreens.h"

#include "platform/core/Log.h"

namespace marma {

void ProfileScreen::OpenScreen(bool, TweenEnd onTweenEnd) {
  SetOn(false);
  FadeIn(onTweenEnd);
}

void ProfileScreen::CloseScreen(bool) {
  SetOn(false);
  FadeOut();
}

void CollectionScreen::OpenScreen(bool withAnimation, TweenEnd onTweenEnd) {
  if (!withAnimation) return ShowInstantly(true);
  SetOn(false);
  FadeIn(onTweenEnd);
}

void CollectionScreen::CloseScreen(bool) {
  SetOn(false);
  FadeOut().OnComplete([this] { GoBase(); });
}

void CollectionScreen::ChangeTab(const std::string& tabName) {
  if (_tabController) _tabController->ChangeTab(tabName, true);
}

// The qualified call is needed: a virtual one would land in the tab's own OpenScreen, which calls
// this method again without end.
void CollectionScreen::OpenAsTab(TweenEnd onTweenEnd) {
  ParentScreen()->ChangeTab(ClassName());
  CollectionScreen::OpenScreen(true, onTweenEnd);
}

void CosmeticsScreen::GoBase() {
  Log::Info("GoBase Cosmetics");
}

}  // namespace marma
