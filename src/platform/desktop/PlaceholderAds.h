#pragma once

#include "platform/device/AdClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace marma {

/// What a desktop shows in place of a video: a marked card that lasts a few seconds and can be closed early.
class PlaceholderAd : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PlaceholderAdBase)
  PART(Slider, progress)
  PART(Button, closeButton)
  PART(Button, finishButton)
  TUNING(float, length, 5)

 public:
  /// Ends when the viewer leaves; true if they stayed to the end.
  Task<bool> Play();
};

/// A desktop's advertising network, which always has a placeholder to give.
class PlaceholderAds : public AdClient {
 public:
  Task<> Initialize() override { return {}; }
  Task<std::shared_ptr<RewardedVideo>> LoadRewarded(std::string adUnitId) override;
};

}  // namespace marma
