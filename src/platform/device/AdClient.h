#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace marma {

struct AdReward {
  std::string type;
  int amount = 0;
};

/// One loaded video of the advertising network, good for one showing.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  /// The value and its currency code.
  Event<double, const std::string&> Paid;
  Event<> ImpressionRecorded;
  Event<> Clicked;
  Event<> Opened;
  Event<> Closed;
  Event<const std::string&> FailedToOpen;

  /// Takes over the screen. `onReward` runs before `Closed`, and only if the viewer watched to the end.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

/// The advertising network. Everything it reports arrives on the main thread.
class AdClient {
 public:
  virtual ~AdClient() = default;

  virtual Task<> Initialize() = 0;
  /// Fails when the network has no video to give.
  virtual Task<std::shared_ptr<RewardedVideo>> LoadRewarded(std::string adUnitId) = 0;
};

}  // namespace marma
