#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/PlayGamesClient.h"
#include "platform/device/PushClient.h"

namespace marma {

/// A picture of the screen: rows from the top, three bytes (red, green, blue) a pixel.
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// What is handed to the share sheet. Any of it may be empty.
struct ShareRequest {
  std::string title = {};
  std::string text = {};
  std::string link = {};
  std::optional<ScreenPicture> picture = {};
  /// The name of the PNG file that carries the picture.
  std::string fileName = {};
};

/// The phone or computer that the game runs on.
class Device {
 public:
  static constexpr auto kApplicationId = "com.marma.game";

  virtual ~Device() = default;

  /// Makes this the device of this run of the game.
  static Device& Install(std::unique_ptr<Device> device);
  static Device& Get();

  /// The installed game's version, such as "1.0.0".
  virtual std::string Version() const;
  /// Whether the device has a network that could lead to the server; not whether the server answers.
  virtual bool IsReachable() const = 0;

  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  void OpenStorePage() { OpenUrl(std::string("market://details?id=") + kApplicationId); }
  /// Returns at once and never learns what the player chose. Throws when the picture cannot be written.
  virtual void Share(const ShareRequest& request) = 0;
  /// The frame as it stands, at the screen's size in pixels.
  virtual ScreenPicture CaptureFrame() = 0;

  virtual void KeepScreenAwake() = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;

  virtual PlayGamesClient& PlayGames() { return _playGames; }
  virtual PushClient& Push() { return _push; }

 private:
  PlayGamesClient _playGames;
  PushClient _push;
};

}  // namespace marma
