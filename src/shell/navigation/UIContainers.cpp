/*
 * Gives each kind of container its opening and closing animation, in one shape: activate and then
 * animate in, or animate out and then deactivate. Each task ends after its animation, so a caller
 * that awaits it can start the next step on a settled container.
 */
#include "shell/navigation/UIContainers.h"

#include "platform/tween/Tween.h"

namespace marma {

UIContainerBase::UIContainerBase(QQuickItem* parent) : FadeGroup(parent) {
  SetActive(false);
}

Task<> UIContainerBase::ApplyNavigationAction(eNavigationAction navigationAction, NavigationArgs args) {
  return navigationAction == eNavigationAction::Open ? Open(std::move(args)) : Close(std::move(args));
}

Task<> UIMainScreen::Open(NavigationArgs) {
  SetActive(true);
  co_await Tween::Fade(*this, 1).From(0).For(200ms);
}

Task<> UIMainScreen::Close(NavigationArgs) {
  co_await Tween::Fade(*this, 0).From(1).For(100ms);
  // Comes after the fade, as an inactive screen would not be seen fading.
  SetActive(false);
}

Task<> UISubScreen::Open(NavigationArgs) {
  SetActive(true);
  co_await Tween::Scale(*this, 1).From(0).For(200ms);
}

Task<> UISubScreen::Close(NavigationArgs) {
  co_await Tween::Scale(*this, 0).From(1).For(100ms);
  SetActive(false);
}

Task<> UIPanel::Open(NavigationArgs) {
  SetActive(true);
  co_await Tween::Scale(*this, 1).From(0).For(300ms);
}

Task<> UIPanel::Close(NavigationArgs) {
  co_await Tween::Scale(*this, 0).From(1).For(150ms);
  SetActive(false);
}

}  // namespace marma
