/*
 * Ties each action node to the button around it: on creation the base class looks for a Button
 * among its parents and subscribes the virtual Perform to its clicks, and each subclass's Perform
 * carries out one kind of navigation or opens a link.
 */
#include "menus/prototypes/bars/ButtonActions.h"

#include "menus/prototypes/screens/ScreenTree.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "shell/navigation/UIManager.h"

namespace marma {

void ButtonAction::OnCreated() {
  auto* button = FindInParents<Button>();
  // Throwing at creation exposes a misplaced action at once, instead of leaving a button that
  // silently does nothing.
  if (!button) throw std::logic_error("A button's action must lie inside the button.");
  button->Clicked.Subscribe(*this, &ButtonAction::Perform);
}

void NavigationButton::Perform() {
  ScreenManager::ChangeScreen(ScreenName());
}

void PanelOpenerButton::Perform() {
  ScreenManager::HandleChangePanel(KeyNamed<EPanelNames>(_panelName));
}

void PanelCloserButton::Perform() {
  ScreenManager::HandleClosePanel(KeyNamed<EPanelNames>(_panelName));
}

void AvatarNavigationButton::Perform() {
  UIManager::Instance()->NavigateTo("AvatarUpdateScreen");
}

void SocialItem::Perform() {
  Device::Get().OpenUrl(FromQt(_link));
}

}  // namespace marma
