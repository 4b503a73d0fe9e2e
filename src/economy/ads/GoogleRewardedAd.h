/*
 * Declares one rewarded ad unit that works through a borrowed advertising client, shares ownership
 * of its video and reports its progress as an AdState that starts at Unloaded.
 */
#pragma once

#include "economy/ads/IRewardedAd.h"
#include "platform/device/AdClient.h"

namespace marma {

/// An ad unit filled by the device's advertising client.
class GoogleRewardedAd : public IRewardedAd, public Lifetime {
 public:
  GoogleRewardedAd(AdClient& client, std::string adUnitId) : _client(client), _adUnitId(std::move(adUnitId)) {}

  AdState State() const override { return _state; }
  const std::string& AdUnitId() const override { return _adUnitId; }

  Task<> LoadAsync(std::string placementId) override;
  Task<> ShowAsync(std::string placementId, std::optional<RewardedAdShowOptions> options) override;
  void Dispose() override;

 private:
  Task<> InitializeClient();
  void RegisterEventHandlers(const std::string& placementId);
  void FailShow(const std::string& message);

  // Held by reference and not owned, so the client must outlive this ad unit.
  AdClient& _client;
  std::string _adUnitId;
  AdState _state = AdState::Unloaded;
  bool _isInitialized = false;
  std::shared_ptr<RewardedVideo> _video;
  Lifetime _whileLoaded;
  Completion<> _show;
};

}  // namespace marma
