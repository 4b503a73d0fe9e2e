#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace marma {

enum class AdState { Unloaded, Loading, Loaded, Showing };
enum class LoadError {
  Unknown,
  NoFill,
  NetworkError,
  SdkNotInitialized,
  AdUnitLoading,
  AdUnitShowing,
  MissingMandatoryMemberValues,
  TooManyLoadRequests
};
enum class ShowError { Unknown, AdNotLoaded, AdNetworkError, InvalidActivity };

struct AdArgs {
  /// The placement of the unit that reports.
  std::string adId;
};

using AdLoadedArgs = AdArgs;

struct LoadErrorEventArgs : AdArgs {
  LoadError error;
  std::string message;
};

struct ShowErrorEventArgs : AdArgs {
  ShowError error;
  std::string message;
};

struct RewardEventArgs : AdArgs {
  std::string type;
  std::string amount;
};

/// For a network that reports rewards straight to the server.
struct S2SRedeemData {
  std::string userId;
  std::string customData;
};

struct RewardedAdShowOptions {
  S2SRedeemData s2sData;
  bool autoReload = false;
};

/// The ad unit of one placement, whichever network fills it.
class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;

  Event<const AdLoadedArgs&> OnLoaded;
  Event<const LoadErrorEventArgs&> OnFailedLoad;
  Event<> OnShowed;
  Event<> OnClicked;
  Event<> OnClosed;
  Event<const ShowErrorEventArgs&> OnFailedShow;
  Event<const RewardEventArgs&> OnUserRewarded;

  virtual AdState State() const = 0;
  virtual const std::string& AdUnitId() const = 0;

  virtual Task<> LoadAsync(std::string placementId) = 0;
  /// Ends when the viewer has earned the reward. Fails if the ad does not open, or is closed before that.
  virtual Task<> ShowAsync(std::string placementId, std::optional<RewardedAdShowOptions> options) = 0;
  /// Releases the loaded ad.
  virtual void Dispose() = 0;
};

}  // namespace marma
