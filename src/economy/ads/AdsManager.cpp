/*
 * Runs one rewarded ad unit per configured placement through a cycle of load, show, dispose and
 * load again. `Start` must come first, as it stores the client and fills the unit map that the
 * other methods look placements up in. Failed loads come back through the unit's event, which
 * starts the next try, and a counter shared by all units ends that loop. The coroutines are
 * spawned, so callers don't wait for them and learn of a finished load through the event.
 */
#include "economy/ads/AdsManager.h"

#include "economy/ads/GoogleRewardedAd.h"
#include "foundation/SingletonAsset.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SerializableDictionary.h"

namespace marma {
namespace {

/// A placement's unit in the advertising network, on each platform.
struct PlatformUnitId {
  std::string androidId;
  std::string iosId;
  std::string editorId;

  const std::string& GetUnitId() const {
#if defined(Q_OS_IOS)
    return iosId;
#elif defined(Q_OS_ANDROID)
    return androidId;
#else
    return editorId;
#endif
  }

  void Fields(JsonFields& field) {
    field("androidId", androidId);
    field("iosId", iosId);
    field("editorId", editorId);
  }
};

struct AdPlacements {
  static constexpr std::string_view kFile = "ads.json";

  SerializableDictionary<std::string, PlatformUnitId> placements;

  void Fields(JsonFields& field) { field("placements", placements); }
};

}  // namespace

AdsManager& AdsManager::Instance() {
  return PerRun<AdsManager>();
}

void AdsManager::Start(std::unique_ptr<AdClient> client) {
  // Stored before the loop, because each unit is built on a reference to this client.
  _client = std::move(client);
  for (const auto& [placementId, unitId] : SingletonAsset<AdPlacements>::Instance().placements) {
    _units[placementId] = std::make_unique<GoogleRewardedAd>(*_client, unitId.GetUnitId());
    // Subscribed before the load is spawned, so that its outcome can't be missed.
    Listen(*_units[placementId]);
    Spawn(LoadAdIfNotTooManyAttempts(placementId));
  }
}

bool AdsManager::IsAdReady(const std::string& placementId) const {
  // The client is tested first: before `Start` the map is empty and `at` would throw. After it, a
  // placement that isn't configured still throws.
  return _client && _units.at(placementId)->State() == AdState::Loaded;
}

void AdsManager::ShowRewardedAd(std::function<void()> rewardAction, const std::string& placementId) {
  if (IsAdReady(placementId)) return Spawn(Show(std::move(rewardAction), placementId));
  Log::Info("Attempted to show an ad that wasn't loaded.");
  // The reward action is dropped here; this load only prepares an ad for a later request.
  Spawn(LoadAdIfNotTooManyAttempts(placementId));
}

void AdsManager::Listen(IRewardedAd& unit) {
  unit.OnLoaded.Subscribe(*this, [this](const AdLoadedArgs& loaded) {
    _adLoaded.Raise(loaded.adId);
    // A success of any unit gives all of them their full number of tries back.
    _loadAttempts = 0;
    Log::Info("Ad loaded successfully");
  });
  unit.OnFailedLoad.Subscribe(*this, &AdsManager::OnFailedLoad);
  unit.OnShowed.Subscribe(*this, [] { Log::Info("Ad Showed"); });
  unit.OnFailedShow.Subscribe(*this, [](const ShowErrorEventArgs&) { Log::Info("Ad failed to show"); });
  unit.OnUserRewarded.Subscribe(*this, [](const RewardEventArgs&) { Log::Info("Player Rewarded"); });
  unit.OnClosed.Subscribe(*this, [] { Log::Info("Ad is Closed"); });
}

void AdsManager::OnFailedLoad(const LoadErrorEventArgs& failure) {
  Log::Info("Ad failed to load");
  switch (failure.error) {
    // Returns rather than breaks, so this error skips the retry below.
    case LoadError::SdkNotInitialized: return Log::Info("Mediation SDK failed to initialize properly. ");
    case LoadError::NoFill:
      Log::Info("The ad request could not be filled. Retrying. Error Message: {0}", failure.message);
      break;
    case LoadError::NetworkError:
      Log::Info("A network error is preventing mediation from loading ads. Retrying. Error Message: {0}",
                failure.message);
      break;
    default:
      Log::Info("An unknown error occurred while attempting to load an ad. Retrying. Error Message: {0}",
                failure.message);
  }
  // `adId` carries the placement id that was given to `LoadAsync`, which is also the key of the
  // unit map. The retry follows without a delay; the attempt counter is what bounds it.
  Spawn(LoadAdIfNotTooManyAttempts(failure.adId));
}

Task<> AdsManager::LoadAdIfNotTooManyAttempts(std::string placementId) {
  if (_loadAttempts >= KMaxAdLoadAttempts) {
    co_return Log::Info("Mediation is having trouble loading ads. Too many unsuccessful attempts have been made.");
  }

  // Counted before the load, since a failure raises the event that starts the next try while this
  // one is still running. With five failures in a row, the handler of the fifth finds the counter
  // at 5 and stops.
  ++_loadAttempts;
  IRewardedAd& unit = *_units.at(placementId);
  try {
    co_await unit.LoadAsync(placementId);
  } catch (const std::exception&) {
    // Nothing to retry here, as the failure event was raised before the exception and has dealt
    // with that.
    Log::Info("Add Failed to load");
  }
}

Task<> AdsManager::Show(std::function<void()> rewardAction, std::string placementId) {
  IRewardedAd& unit = *_units.at(placementId);
  try {
    co_await unit.ShowAsync(placementId, std::nullopt);
    // Reached only if `ShowAsync` completes, which takes an earned reward; an ad closed early or
    // not opened throws past this line.
    rewardAction();
  } catch (const std::exception& error) {
    Log::Error("An error occurred while showing the ad: {0}", error.what());
  }

  // However it went, a video is good for one showing only.
  unit.Dispose();
  co_await LoadAdIfNotTooManyAttempts(placementId);
}

}  // namespace marma
