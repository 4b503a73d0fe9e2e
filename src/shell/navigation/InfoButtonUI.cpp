/*
 * Keeps the opened panels in one comma-separated preference, and pulses the button while its
 * target is not listed there. NavigateTo ends the pulse, lists the panel if it is new and reports
 * the opening before it navigates.
 */
#include "shell/navigation/InfoButtonUI.h"

#include <algorithm>

#include "foundation/GameServicesManager.h"
#include "platform/core/Text.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tween.h"

namespace marma {

bool InfoButtonUI::WasOpened(std::string_view panelKey) {
  const std::string opened = Preferences::GetString(InfoButtonsKey);
  // Whole entries are compared: in "Deck,Shop," the key "Shop" is found and "Sho" is not.
  return std::ranges::count(Split(opened, ","), panelKey) > 0;
}

void InfoButtonUI::MarkOpened(std::string_view panelKey) {
  Preferences::SetString(InfoButtonsKey, fmt::format("{0}{1},", Preferences::GetString(InfoButtonsKey), panelKey));
}

void InfoButtonUI::NavigateTo() {
  Tween::KillAll(*this);
  const std::string panelKey = TargetScreenKey();
  // Read before MarkOpened, or the event would never report a first opening.
  const bool isFirst = !WasOpened(panelKey);
  if (isFirst) MarkOpened(panelKey);
  GameServicesManager::SendAnalyticsEvent("InfoPanelFirstOpen", {{"FirstOpen", isFirst}, {"panelId", panelKey}});
  UINavigationButton::NavigateTo();
}

void InfoButtonUI::OnEnabled() {
  if (WasOpened(TargetScreenKey())) return;
  Tween::Scale(*this, TargetScale).From(1).For(500ms).Eased(Ease::Linear).Loops(Tween::kEndless, Loop::BackAndForth);
}

void InfoButtonUI::OnDisabled() {
  Tween::KillAll(*this);
  // The pulse can be cut off anywhere between 1 and 1.2, so the scale is put back.
  SetLocalScale({1, 1, 1});
}

}  // namespace marma
