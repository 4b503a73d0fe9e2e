/*
 * Sends analytics events for taps, toggles and screen time, with each node reporting on the
 * control or screen it is attached to.
 */
#include "shell/InterfaceAnalytics.h"

#include "foundation/GameServicesManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace marma {

// The parent must be of the kind that the type names, or the reference cast throws
// `std::bad_cast`.
void ButtonClickAnalytics::OnStarted() {
  switch (_type) {
    case eAnalyticsButtonType::Button:
      return dynamic_cast<Button&>(*Parent()).Clicked.Subscribe(*this, &ButtonClickAnalytics::sendAnalytics);
    case eAnalyticsButtonType::Toggle:
      return dynamic_cast<Toggle&>(*Parent()).ValueChanged.Subscribe(*this, [this](bool isOn) {
        // Switching off raises the same event and is not reported.
        if (isOn) sendAnalytics();
      });
    case eAnalyticsButtonType::External: return;
  }
  throw std::out_of_range("type");
}

void ButtonClickAnalytics::sendAnalytics() {
  const std::string name = _buttonName.isEmpty() ? Parent()->Name() : FromQt(_buttonName);
  GameServicesManager::SendAnalyticsEvent("Button_Click", {{"Button_Name", name}});
}

void ScreenTimeAnalytics::OnDisabled() {
  // Whole seconds, rounded down: 9.8 is sent as 9. Enabling restarts the timer, so each opening is
  // reported separately.
  const int seconds = static_cast<int>((Clock::UtcNow() - _timer) / 1s);
  Log::Info("{0}", seconds);
  GameServicesManager::SendAnalyticsEvent("Screen_Time",
                                          {{"Screen_Name", FromQt(_screenName)}, {"Screen_Time_Seconds", seconds}});
}

}  // namespace marma
