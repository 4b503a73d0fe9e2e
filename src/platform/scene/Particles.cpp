#include "platform/scene/Particles.h"

#include "platform/scene/QtHost.h"

namespace marma {

void Particles::Play() {
  SetPlaying(true);
  emit played();
}

void Particles::SetTint(Color tint) {
  _tint = ToQt(tint);
  emit tintChanged();
}

void Particles::OnEnabled() {
  if (_autoPlay) Play();
}

void Particles::SetPlaying(bool playing) {
  _isPlaying = playing;
  emit playingChanged();
}

bool Particles::IsDrawn() {
  return QtHost::Current().IsDrawing();
}

}  // namespace marma
