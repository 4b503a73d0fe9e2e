/*
 * Passes an event's key from a button to that event's screen as a navigation argument; the screen
 * hands it to the play button and looks up the leaderboards that belong to it. The button checks
 * the remote configuration whenever it is enabled and hides its face if the key is not listed.
 */
#include "menus/home/EventMode.h"

#include <algorithm>

#include "foundation/MasterManagerSO.h"
#include "foundation/RemoteConfigManager.h"
#include "platform/core/Log.h"
#include "rules/MatchConfig.h"
#include "shell/navigation/UIManager.h"

namespace marma {
namespace {

constexpr auto kEventKeyArgument = "EventKey";

bool IsRunning(const std::string& eventKey) {
  try {
    const auto keys = RemoteConfigManager::AppConfig().GetJson("Match_Configs_Keys").As<std::vector<std::string>>();
    return std::ranges::count(keys, eventKey) > 0;
  } catch (const JsonError& error) {
    // A list that cannot be read counts as empty, so the event stays hidden.
    Log::Error("Match_Configs_Keys: {0}", error.what());
    return false;
  }
}

}  // namespace

void EventButton::NavigateTo() {
  UIManager::Instance()->NavigateTo(TargetScreenKey(), {{kEventKeyArgument, FromQt(_eventKey)}});
}

void EventButton::OnEnabled() {
  if (!_face) _face = Children().front();
  _face->SetActive(IsRunning(FromQt(_eventKey)));
}

Task<> EventSubScreen::Open(NavigationArgs args) {
  // Without a key, the play button and leaderboards keep what they were last given.
  if (const auto* eventKey = args.Find<std::string>(kEventKeyArgument)) {
    _playNowButton->SetMatchConfigKey(*eventKey);
    InitLeaderboardOpener(*eventKey);
  }
  SetActive(true);
  co_await Tween::Fade(*this, 1).From(0).For(200ms);
}

Task<> EventSubScreen::Close(NavigationArgs) {
  co_await Tween::Fade(*this, 0).From(1).For(100ms);
  // Hiding waits for the fade, which would otherwise not be seen.
  SetActive(false);
}

void EventSubScreen::InitLeaderboardOpener(const std::string& eventKey) {
  const auto& configs = MasterManagerSO::MatchConfigs();
  const auto config = configs.find(eventKey);
  const bool hasLeaderboards = config != configs.end() && !config->second.leaderboardIds.empty();
  if (hasLeaderboards) _leaderboardOpener->SetLeaderboardIds(config->second.leaderboardIds);
  _leaderboardOpener->SetActive(hasLeaderboards);
}

}  // namespace marma
