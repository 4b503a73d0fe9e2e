/*
 * Listens to taps on all controls through one subscription per run, and raises the clip that
 * belongs to the tapped control.
 */
#include "shell/ButtonClickSound.h"

#include "platform/core/Runtime.h"
#include "platform/ui/Selectable.h"

namespace marma {
namespace {

// The first sound child decides, even when its name gives no clip: that means silence, while
// having no such child means the default click.
std::optional<SoundClip> ClipOf(const Selectable& control) {
  for (Node* child : control.Children()) {
    if (const auto* sound = qobject_cast<ButtonClickSound*>(child)) return sound->Clip();
  }
  return SoundClip::DefaultClick;
}

struct Clicks : Lifetime {
  Clicks() {
    Selectable::AnyTapped().Subscribe(*this, [this](Selectable& control) {
      if (const auto clip = ClipOf(control)) heard.Raise(*clip);
    });
  }

  Event<SoundClip> heard;
};

}  // namespace

Event<SoundClip>& ButtonClickSound::OnButtonClick() {
  return PerRun<Clicks>().heard;
}

std::optional<SoundClip> ButtonClickSound::Clip() const {
  return ParseEnum<SoundClip>(FromQt(_sound));
}

}  // namespace marma
