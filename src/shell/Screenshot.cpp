#include "shell/Screenshot.h"

#include "foundation/SocialShare.h"
#include "platform/tween/Tween.h"

namespace marma {

Task<> Screenshot::CaptureAndShare(std::string title, std::string text) {
  co_await EndOfFrame();
  SetAlpha(0);  // The flash of a picture taken a moment ago must not be in this one.
  ScreenPicture picture = Device::Get().CaptureFrame();
  co_await Tween::Fade(*this, 0).From(1).For(1s);
  SocialShare::Share_ScreenShot(std::move(picture), title, text);
}

}  // namespace marma
