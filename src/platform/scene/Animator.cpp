/*
 * Moves at most one clip along by the clock's delta and tells QML through signals. Play ends the
 * current clip before it starts the named one from 0; updates then carry it on until it ends or is
 * stopped.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace marma {

void Clip::SetPlaying(bool playing) {
  if (playing) {
    _progress = 0;
    emit progressChanged();
  }
  _isPlaying = playing;
  emit playingChanged();
}

void Clip::Advance(double seconds) {
  // With a length of 2, half a second from 0.9 gives 1.15: a loop goes on at 0.15, any other clip
  // stops at 1.
  const double progress = _length > 0 ? _progress + seconds / _length : 1;
  _progress = _loops ? std::fmod(progress, 1) : std::min(progress, 1.0);
  emit progressChanged();
  // The exact comparison holds because min yields 1.0 itself; fmod stays below 1, so a loop never
  // ends here.
  if (_progress == 1) SetPlaying(false);
}

void Animator::Play(std::string_view clip) {
  Clip* next = FindClip(clip);
  if (!next) {
    Log::Warning("{0} has no clip {1}", Name(), clip);
    return;
  }
  Stop();
  _current = next;
  _current->SetPlaying(true);
  if (_current->_animation) QMetaObject::invokeMethod(_current->_animation, "restart");
}

void Animator::Stop() {
  Clip* clip = std::exchange(_current, nullptr);
  if (!clip) return;
  clip->SetPlaying(false);
  if (clip->_animation) QMetaObject::invokeMethod(clip->_animation, "stop");
}

bool Animator::IsPlaying(std::string_view clip) const {
  // A clip that ran out stays current, so its own flag is needed too.
  return _current && _current->_isPlaying && _current == FindClip(clip);
}

std::optional<Seconds> Animator::Length(std::string_view clip) const {
  const Clip* found = FindClip(clip);
  return found ? std::optional(Seconds(found->_length)) : std::nullopt;
}

void Animator::OnUpdate() {
  if (_current && _current->_isPlaying) _current->Advance(Clock::Delta().count());
}

Clip* Animator::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(_clips, ToQt(name), &Clip::_name);
  return found != _clips.end() ? *found : nullptr;
}

}  // namespace marma
