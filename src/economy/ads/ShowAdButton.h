#pragma once

#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// The home screen's offer of coins for an ad, so many times a day.
class ShowAdButton : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShowAdButtonBase)
  PART(Button, button)
  PART(PictureView, rewardImage)
  PART(PictureView, titleImage)
  PART(PictureView, confettiImage)
  PART(Label, label)

 private:
  void OnCreated() override;
  void OnEnabled() override;

  bool CanShowAd() const;
  void SetAdButtonActive(bool enable);
  void ShowAd();
  Task<> RewardPlayerCoins();

  int _maxAdsPerDay = 5;
};

}  // namespace marma
