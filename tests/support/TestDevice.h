/*
 * Replaces the device with public fields: queries answer from values that a test may change at any
 * moment, and texts, links and shares are recorded instead of leaving the program. Install hands
 * the object to Device and returns a reference, through which the test sets and reads those
 * fields.
 */
#pragma once

#include "platform/device/Device.h"

namespace marma::testing {

/// A device whose network and version a test sets, and which keeps what the game hands it.
class TestDevice : public Device {
 public:
  /// Installs one for this run.
  static TestDevice& Install() { return static_cast<TestDevice&>(Device::Install(std::make_unique<TestDevice>())); }

  std::string Version() const override { return version; }
  bool IsReachable() const override { return reachable; }
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Share(const ShareRequest& request) override { shared.push_back(request); }
  ScreenPicture CaptureFrame() override { return capture(); }
  void KeepScreenAwake() override {}
  void SetTargetFrameRate(int) override {}
  PlayGamesClient& PlayGames() override { return *playGames; }
  PushClient& Push() override { return *push; }

  // The qualified name calls the base class directly; the override would return this very member
  // while it is still being initialised.
  std::string version = Device::Version();
  bool reachable = true;
  std::function<ScreenPicture()> capture = [] { return ScreenPicture{1, 1, {0, 0, 0}}; };
  std::unique_ptr<PlayGamesClient> playGames = std::make_unique<PlayGamesClient>();
  std::unique_ptr<PushClient> push = std::make_unique<PushClient>();

  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<ShareRequest> shared;
};

}  // namespace marma::testing
