#pragma once

#include "shell/navigation/UINavigationButton.h"

namespace marma {

/// Opens a panel that explains something, and pulses until that panel has been opened once on this device.
class InfoButtonUI : public UINavigationButton {
  Q_OBJECT
  QML_NAMED_ELEMENT(InfoButtonUIBase)

 public:
  /// The preference that lists the panels opened so far, each followed by a comma.
  static constexpr auto InfoButtonsKey = "Info_Buttons_Key";
  static constexpr float TargetScale = 1.2f;

  static bool WasOpened(std::string_view panelKey);
  static void MarkOpened(std::string_view panelKey);

  void NavigateTo() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace marma
