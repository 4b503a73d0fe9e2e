#pragma once

#include "platform/device/Device.h"

namespace marma {

/// A desktop standing in for the phone. It has no platform account and no push messages.
class DesktopDevice : public Device {
 public:
  /// A server on this machine needs no network.
  bool IsReachable() const override;

  void CopyToClipboard(const std::string& text) override;
  /// There is no store, so a store link leads to the game's web site.
  void OpenUrl(const std::string& url) override;
  /// Saves the picture among the user's own, copies the words, and says so on the screen.
  void Share(const ShareRequest& request) override;
  ScreenPicture CaptureFrame() override;

  /// A desktop decides for itself when its screen sleeps.
  void KeepScreenAwake() override {}
  void SetTargetFrameRate(int framesPerSecond) override;
};

}  // namespace marma
