/*
 * Switches toggles and keeps a group to one that is on, with each toggle finding its group by
 * searching its parents.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace marma {

void Toggle::OnTapped() {
  const auto* group = FindInParents<ToggleGroup>();
  // Refuses only the tap; SetOn(false) still works.
  if (_isOn && group && !group->AllowsSwitchOff()) return;
  SetOn(!_isOn);
}

void Toggle::Switch(bool on, bool notify) {
  if (_isOn == on) return;
  // This toggle is still off here, so the group's sweep passes over it without a signal.
  if (auto* group = FindInParents<ToggleGroup>(); group && on) group->SetAllTogglesOff();
  _isOn = on;
  emit isOnChanged();
  if (notify) ValueChanged.Raise(on);
}

std::vector<Toggle*> ToggleGroup::Toggles() {
  std::vector<Toggle*> toggles = FindAll<Toggle>();
  // Leaves out toggles that belong to a nested group.
  std::erase_if(toggles, [this](Toggle* toggle) { return toggle->FindInParents<ToggleGroup>() != this; });
  return toggles;
}

Toggle* ToggleGroup::ActiveToggle() {
  const std::vector<Toggle*> toggles = Toggles();
  const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
  return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::SetAllTogglesOff() {
  for (Toggle* toggle : Toggles()) toggle->SetOn(false);
}

}  // namespace marma
