/*
 * Forwards the calls on a handle to the animation it shares, and does nothing for an empty handle,
 * except that adding steps to an empty sequence throws. Sequence methods can be const because they
 * change the shared timeline and not the handle. Append and Join differ only in which of the
 * timeline's times they pass to Insert.
 */
#include "platform/tween/Tween.h"

namespace marma {

const Tween& Tween::Play() const {
  if (_animation) _animation->Play();
  return *this;
}

const Tween& Tween::PlayForward() const {
  if (_animation) _animation->Play(false);
  return *this;
}

const Tween& Tween::PlayBackwards() const {
  if (_animation) _animation->Play(true);
  return *this;
}

const Tween& Tween::Restart() const {
  // Rewind also pauses, so playing has to come after it.
  Rewind();
  return PlayForward();
}

void Tween::Pause() const {
  if (_animation) _animation->Pause();
}

void Tween::Rewind() const {
  if (_animation) _animation->Rewind();
}

void Tween::Complete(Callbacks callbacks) const {
  if (_animation) _animation->Complete(callbacks);
}

void Tween::Kill() const {
  if (_animation) _animation->Kill();
}

Sequence::Sequence(const Lifetime& owner) : TweenSettings(std::make_shared<detail::Timeline>(owner)) {}

Sequence Sequence::Append(const Tween& step) const {
  return Insert(Timeline().duration, step);
}

Sequence Sequence::Join(const Tween& step) const {
  return Insert(Timeline().lastStart, step);
}

Sequence Sequence::Insert(Seconds time, const Tween& step) const {
  Timeline().Insert(time, step._animation);
  return *this;
}

Sequence Sequence::AppendInterval(Seconds pause) const {
  auto& timeline = Timeline();
  // Set before the duration grows, so that a Join after the pause starts together with it: at a
  // duration of 2 s, a pause of 1 s leaves lastStart at 2 and duration at 3.
  timeline.lastStart = timeline.duration;
  timeline.duration += pause;
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return InsertCallback(Timeline().duration, std::move(callback));
}

Sequence Sequence::InsertCallback(Seconds time, std::function<void()> callback) const {
  Timeline().Insert(time, std::move(callback));
  return *this;
}

detail::Timeline& Sequence::Timeline() const {
  if (!_animation) throw std::logic_error("A sequence needs an owner before it gets steps.");
  // The cast holds because the constructor that takes an owner stores a Timeline, and a
  // default-made sequence has been turned away above.
  return static_cast<detail::Timeline&>(*_animation);
}

}  // namespace marma
