/*
 * Wraps one rewarded video of the ad client as a load and a show that can be awaited, and passes
 * the video's events on to its own subscribers. The state goes from Unloaded through Loading and
 * Loaded to Showing, and `Dispose` returns it to Unloaded. A show ends through one completion,
 * resolved by the reward and rejected when the ad closes or fails to open.
 */
#include "economy/ads/GoogleRewardedAd.h"

#include "platform/core/Log.h"

namespace marma {

Task<> GoogleRewardedAd::LoadAsync(std::string placementId) {
  // Drops the previous video and its subscriptions, so a unit holds one video at most.
  Dispose();
  if (!_isInitialized) Spawn(InitializeClient());
  _state = AdState::Loading;

  try {
    _video = co_await _client.LoadRewarded(_adUnitId);
  } catch (const std::exception& error) {
    Log::Info("Error Message: {0}", error.what());
    OnFailedLoad.Raise({{placementId}, LoadError::Unknown, "Rewarded ad failed to load an ad"});
    // Failure is reported twice: the event tells subscribers, the exception ends the awaiting
    // caller.
    throw std::runtime_error("Ad failed to load");
  }
  _state = AdState::Loaded;
  RegisterEventHandlers(placementId);
  OnLoaded.Raise({placementId});
}

Task<> GoogleRewardedAd::ShowAsync(std::string placementId, std::optional<RewardedAdShowOptions>) {
  // Also turns away a second show of the same video, since the state is then Showing.
  if (_state != AdState::Loaded) throw std::runtime_error("Ad not ready to show");
  _state = AdState::Showing;

  // A fresh completion for each show. The callback keeps its own copy, so a late reward can't
  // resolve a later show, while `FailShow` reaches the current one through the member.
  const Completion<> show = _show = {};
  _video->Show([this, life = Watch(), placementId, show](const AdReward& reward) {
    // The reward may arrive after this unit is destroyed, so this is checked before any member is
    // touched.
    if (!life.IsAlive()) return;
    OnUserRewarded.Raise({{placementId}, reward.type, std::to_string(reward.amount)});
    show.Resolve();
  });
  co_await show;
}

void GoogleRewardedAd::Dispose() {
  // The handlers capture `this` and belong to one video, so they end before it is destroyed.
  _whileLoaded.End();
  _video.reset();
  _state = AdState::Unloaded;
}

Task<> GoogleRewardedAd::InitializeClient() {
  co_await _client.Initialize();
  _isInitialized = true;
}

void GoogleRewardedAd::RegisterEventHandlers(const std::string& placementId) {
  _video->Paid.Subscribe(_whileLoaded, [](double value, const std::string& currencyCode) {
    Log::Info("Rewarded ad paid {0} {1}.", value, currencyCode);
  });
  _video->ImpressionRecorded.Subscribe(_whileLoaded, [] { Log::Info("Rewarded ad recorded an impression."); });
  _video->Clicked.Subscribe(_whileLoaded, [this] {
    OnClicked.Raise();
    Log::Info("Rewarded ad was clicked.");
  });
  _video->Opened.Subscribe(_whileLoaded, [this] {
    OnShowed.Raise();
    Log::Info("Rewarded ad full screen content opened.");
  });
  _video->Closed.Subscribe(_whileLoaded, [this] {
    OnClosed.Raise();
    Log::Info("Rewarded ad full screen content closed.");
    // Closing also follows a rewarded view, where the completion is already resolved; otherwise
    // this is what releases the waiting `ShowAsync`.
    FailShow("The ad was closed before its reward");
  });
  _video->FailedToOpen.Subscribe(_whileLoaded, [this, placementId](const std::string& error) {
    OnFailedShow.Raise({{placementId}, ShowError::Unknown, error});
    Log::Error("Rewarded ad failed to open full screen content with error : {0}", error);
    FailShow(error);
  });
}

// Does nothing to a show that has earned its reward.
void GoogleRewardedAd::FailShow(const std::string& message) {
  _show.Reject(std::make_exception_ptr(std::runtime_error(message)));
}

}  // namespace marma
