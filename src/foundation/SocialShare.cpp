/*
 * Fills in one share record and passes it to the device; the short text form goes through the
 * longer one with an empty title.
 */
#include "foundation/SocialShare.h"

#include "platform/core/Log.h"
#include "platform/device/ServiceSettings.h"

namespace marma::SocialShare {

void Share_Text(const std::string& title, const std::string& text) {
  Device::Get().Share({.title = title, .text = text});
}

void Share_Text(const std::string& text) {
  Share_Text({}, text);
}

// `picture` is this call's own, so it can be moved into the share.
void Share_ScreenShot(ScreenPicture picture, const std::string& title, const std::string& text) {
  LogErrors("Sharing a picture", [&] {
    Device::Get().Share({.title = title,
                         .text = text,
                         .link = ServiceSettings::Get().webSite,
                         .picture = std::move(picture),
                         .fileName = "Image.png"});
  });
}

}  // namespace marma::SocialShare
