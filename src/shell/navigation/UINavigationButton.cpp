/*
 * Hooks NavigateTo to the part it is given, tried first as a Button and then as a Toggle; a
 * control of any other kind stays unconnected.
 */
#include "shell/navigation/UINavigationButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "shell/navigation/UIManager.h"

namespace marma {

void UINavigationButton::OnCreated() {
  if (auto* button = qobject_cast<Button*>(_navigationButton)) {
    button->Clicked.Subscribe(*this, &UINavigationButton::NavigateTo);
  } else if (auto* toggle = qobject_cast<Toggle*>(_navigationButton)) {
    toggle->ValueChanged.Subscribe(*this, [this](bool isOn) {
      if (isOn) NavigateTo();
    });
  }
}

void UINavigationButton::NavigateTo() {
  UIManager* navigator = UIManager::Instance();
  // Without a navigator the press is simply ignored.
  if (navigator && !_targetScreenKey.isEmpty()) navigator->NavigateTo(TargetScreenKey());
}

}  // namespace marma
