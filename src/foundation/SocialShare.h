#pragma once

#include "platform/device/Device.h"

/// Hands things to the device's share sheet, and returns at once.
namespace marma::SocialShare {

void Share_Text(const std::string& title, const std::string& text);
void Share_Text(const std::string& text);
/// Adds the link to the game's web site. A failure is only logged.
void Share_ScreenShot(ScreenPicture picture, const std::string& title, const std::string& text);

}  // namespace marma::SocialShare
