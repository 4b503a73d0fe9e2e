#pragma once

#include <functional>
#include <map>
#include <memory>

#include "economy/ads/IRewardedAd.h"
#include "platform/device/AdClient.h"

namespace marma {

/// Keeps an ad loaded for each placement, for the whole run.
class AdsManager : public Lifetime {
 public:
  static constexpr auto kHomePlacement = "HomeRewardedAd";
  static constexpr auto kEndMatchPlacement = "EndMatchRewardedAd";
  /// Of all units together, since the last load that succeeded.
  static constexpr int KMaxAdLoadAttempts = 5;

  static AdsManager& Instance();
  /// Raised with the placement id.
  static Event<const std::string&>& AdLoaded() { return Instance()._adLoaded; }

  /// Loads a unit for each placement of `content/game/ads.json`. Until then no ad is ready.
  void Start(std::unique_ptr<AdClient> client);

  bool IsAdReady(const std::string& placementId) const;
  /// The action runs once the viewer has earned the reward, and otherwise never.
  void ShowRewardedAd(std::function<void()> rewardAction, const std::string& placementId);

 private:
  void Listen(IRewardedAd& unit);
  void OnFailedLoad(const LoadErrorEventArgs& failure);
  Task<> LoadAdIfNotTooManyAttempts(std::string placementId);
  Task<> Show(std::function<void()> rewardAction, std::string placementId);

  std::unique_ptr<AdClient> _client;
  std::map<std::string, std::unique_ptr<IRewardedAd>> _units;
  int _loadAttempts = 0;
  Event<const std::string&> _adLoaded;
};

}  // namespace marma
