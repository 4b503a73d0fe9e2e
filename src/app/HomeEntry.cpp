/*
 * Runs the start-up work of the home scene. One node loads the player's saved keys, has a new
 * player set up and picks the first screen, while kept matches settle alongside. A second makes
 * the first-login call, guarded by a device preference, and a third reacts to each opening of the
 * home screen.
 */
#include "app/HomeEntry.h"

#include "economy/MatchSettlement.h"
#include "foundation/CloudCodeManager.h"
#include "foundation/EndOfWeekAnalytics.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/services/ServiceError.h"
#include "platform/services/Services.h"
#include "shell/ScreenManager.h"
#include "shell/navigation/UIManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

constexpr auto kInitPlayerVersionKey = "InitPlayerVersion";
constexpr auto kStarterBundleClaimedKey = "StarterBundleClaimed";
constexpr auto kFirstLogInKey = "FirstLogIn";
constexpr auto kHomeScreen = "Play";

/// A value that is not a T counts as missing.
template <class T>
std::optional<T> GetItem(const char* key, const Json& items) {
  try {
    return items[key].As<std::optional<T>>();
  } catch (const JsonError&) {
    Log::Error("[GetValidationKeys] Can't Get CloudSave Item {0}", key);
    return std::nullopt;
  }
}

Task<> InitializeNewUser() {
  co_await CloudCodeManager::Call("LeaderBoardsModule", "NewUserInitialization");
  // Set only once the call has returned, so a call that throws leaves the key at 0 and the next
  // start tries again.
  Preferences::SetInt(kFirstLogInKey, 1);
}

}  // namespace

void PlayerDataChecker::OnStarted() {
  Spawn(GetPlayerDataFromCloudSave());
  Spawn(MatchSettlement::SettleKept());
}

Task<> PlayerDataChecker::GetPlayerDataFromCloudSave() {
  try {
    // The keys come first: the version check reads what this load stores.
    co_await ScreenManager::LoadAsync(GetValidationKeys());
    co_await ScreenManager::LoadAsync(CheckInitPlayerVersion());
    UIManager::Instance()->NavigateTo(_starterBundleClaimed ? kHomeScreen : "Profile_Init_Screen");
  } catch (const std::exception& error) {
    // The cast gives null for any other exception, which then falls through to the
    // unexpected-error popup.
    const auto* failure = dynamic_cast<const ServiceError*>(&error);
    if (failure && failure->IsTransportError()) {
      Log::Warning("[PlayerDataChecker] The server cannot be reached: {0}", error.what());
      co_return PopupManager::Instance().MainPopupInvoker().ServerUnreachablePopup();
    }
    PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
    Log::Error("[PlayerDataChecker] {0}", error.what());
  }
}

Task<> PlayerDataChecker::GetValidationKeys() {
  const std::vector<std::string> keys{kInitPlayerVersionKey, kStarterBundleClaimedKey};
  const Json items = co_await Services::Get().storage.Load(keys);
  // A missing or mistyped version reads as 0, the value that makes CheckInitPlayerVersion
  // initialise the player.
  _initPlayerVersion = GetItem<std::int64_t>(kInitPlayerVersionKey, items).value_or(0);
  // Only presence counts: an empty object is a claim too, whereas a number or a missing key is
  // not.
  _starterBundleClaimed = GetItem<std::map<std::string, Json>>(kStarterBundleClaimedKey, items).has_value();
}

Task<> PlayerDataChecker::CheckInitPlayerVersion() {
  if (_initPlayerVersion == 0)
    co_await CloudCodeManager::InitializeNewPlayer(Services::Get().authentication.PlayerId());
}

void FirstLogInInitializer::OnStarted() {
  if (Preferences::GetInt(kFirstLogInKey) == 0) Spawn(InitializeNewUser());
}

void HomeLoader::OnEnabled() {
  UIManager::ScreenOpened().Subscribe(WhileEnabled(), std::bind_front(&HomeLoader::UIManagerOnScreenOpened, this));
}

void HomeLoader::UIManagerOnScreenOpened(const std::string& screenName) {
  if (screenName != kHomeScreen) return;
  Spawn(LoadObjectives());
  EndOfWeekAnalytics::SendEvents();
}

Task<> HomeLoader::LoadObjectives() {
  // The question is asked anew at every opening, and the panel opens only on a yes.
  const bool isDue = co_await _objectivesView->CheckIfNeedToShow();
  if (isDue) UIManager::Instance()->OpenNonOverlayPanel(_objectivesView->Name());
}

}  // namespace marma
