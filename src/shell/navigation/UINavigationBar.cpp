/*
 * Keeps the lit tab and the sliding selector in step with the screen shown. A toggle that is
 * switched on and a container that opens both lead to OnSelectedChange, which unselects the former
 * tab and selects the new one. _previousButton holds the tab now selected, and is null until the
 * first selection.
 */
#include "shell/navigation/UINavigationBar.h"

#include <algorithm>

#include "shell/navigation/UIManager.h"

namespace marma {

void UINavigationBarButton::OnCreated() {
  UINavigationButton::OnCreated();
  // A tab stays lit over a screen that has no tab of its own, and is then the way back.
  Selectable::AnyTapped().Subscribe(*this, [this](const Selectable& tapped) {
    if (&tapped == &Control() && Toggle().IsOn()) NavigateTo();
  });
  const Seconds duration(_selectAnimationDuration);
  _sequence = Sequence(*this)
                  .Append(Tween::Fade(*_notSelectedIcon, 0).For(Seconds(_fadeDuration)))
                  .Join(Tween::Fade(*_selectedIcon, 1).For(duration))
                  .Join(Tween::Scale(*_iconsParent, _selectScaleMultiplier).For(duration))
                  .Join(Tween::LocalMoveY(*_iconsParent, _selectMoveYAmount).Relative().For(duration))
                  .Paused();
}

void UINavigationBar::OnCreated() {
  _navBarButtons = FindAll<UINavigationBarButton>();
  // Inactive tabs leave the list here, so they are neither subscribed to nor matched with a screen
  // later.
  std::erase_if(_navBarButtons, std::not_fn(&Node::IsActive));
  for (UINavigationBarButton* button : _navBarButtons) {
    button->Toggle().ValueChanged.Subscribe(*this, [this, button](bool isOn) { OnSelectedChange(*button, isOn); });
  }
  // Also while the back bar has its place: leaving a sub screen can land on another tab.
  UIManager::ScreenOpened().Subscribe(*this, &UINavigationBar::UIManagerOnScreenOpened);
}

void UINavigationBar::OnStarted() {
  if (!_previousButton) UIManagerOnScreenOpened(UIManager::StartingScreen);
}

void UINavigationBar::UIManagerOnScreenOpened(const std::string& screenName) {
  const auto found = std::ranges::find(_navBarButtons, screenName, &UINavigationButton::TargetScreenKey);
  if (found == _navBarButtons.end() || (*found)->Toggle().IsOn()) return;
  (*found)->Toggle().SetOnWithoutNotify(true);
  // The toggle was set without notifying, so its ValueChanged does not make this call.
  OnSelectedChange(**found, true);
}

void UINavigationBar::OnSelectedChange(UINavigationBarButton& button, bool isOn) {
  // A tab going off needs no work here, because the tab that comes on unselects it.
  if (!isOn || &button == _previousButton) return;
  if (_previousButton) _previousButton->UnSelect();
  SelectButton(button);
}

void UINavigationBar::SelectButton(UINavigationBarButton& button) {
  // Read before _previousButton is set: on the first selection it is still null, and the selector
  // takes its place in zero seconds.
  const Seconds duration(_previousButton ? _selectorMoveDuration : 0);
  _previousButton = &button;
  button.Select();
  _selector->setWidth(button.width());
  // An earlier move would otherwise still pull the selector toward the former tab.
  Tween::KillAll(*_selector);
  Tween::LocalMoveX(*_selector, static_cast<float>(button.x())).For(duration).Eased(Ease::OutCirc);
}

}  // namespace marma
