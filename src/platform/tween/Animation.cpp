/*
 * Moves playheads along animations and sequences. Once a frame `Player` calls `Advance`, which
 * leads through `MoveForward` or `MoveBack` to `Travel` and `Show`; a timeline's `Show` moves its
 * steps by the same two methods. Callbacks may rewind, complete or kill the animation being
 * played, so each movement carries a `Pass` and stops once that is abandoned.
 */
#include "platform/tween/Animation.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace marma::detail {
namespace {

/// Times are sums of frame lengths, so "has reached" needs a little slack.
constexpr Seconds kSlack = 1us;

}  // namespace

/// Moves every animation that is playing, once a frame.
struct Animation::Player : Lifetime {
  Player() { Runtime::Current().Animate.Subscribe(*this, &Player::Step); }

  void Step() {
    // What is started on the way begins next frame.
    for (std::size_t i = 0, count = animations.size(); i < count; ++i) {
      // Copied, since a callback may enlist another animation and so move the vector's storage.
      const auto animation = animations[i];
      if (animation->IsPlaying()) animation->Advance(Clock::Delta());
      // Runs for paused ones too, so that a kill or the owner's death still releases those who
      // wait.
      animation->Settle();
    }
    std::erase_if(animations, [](const auto& animation) {
      // A paused animation stays listed while someone waits for it. Any other leaves, and `Play`
      // or `Wait` lists it again.
      animation->_enlisted = animation->IsPlaying() || animation->_arrival;
      return !animation->_enlisted;
    });
  }

  std::vector<std::shared_ptr<Animation>> animations;
};

Seconds Animation::Length() const {
  // Leaves out the delay. Three loops of 2 s give 6 s, and a loop count below one counts as one.
  return loops == kEndless && duration > 0s ? Seconds::max() : duration * std::max(loops, 1);
}

void Animation::Play(std::optional<bool> backwards) {
  if (_isStep) throw std::logic_error("A step of a sequence is played by that sequence.");
  // No argument keeps the last direction.
  _backwards = backwards.value_or(_backwards);
  _playing = !HasArrived();
  Enlist();
}

void Animation::Rewind() {
  const auto self = shared_from_this();
  ++_generation;
  _playing = false;
  _waited = 0s;
  MoveBack(0s, {*this, Callbacks::Skip});
  Settle();
}

void Animation::Complete(Callbacks callbacks) {
  // Keeps the object alive should a callback drop the last other reference.
  const auto self = shared_from_this();
  // Abandons any movement under way. It must precede the new `Pass`, which copies the generation.
  ++_generation;
  _backwards = false;
  _playing = false;
  const bool wasComplete = IsComplete();
  const Pass pass{*this, callbacks};
  // An endless animation goes to the end of its current loop: with 3 s loops and `_currentLoop` at
  // 2, to 9 s.
  MoveForward(loops == kEndless ? duration * (_currentLoop + 1) : Length(), pass);
  // `MoveForward` raises nothing under `Skip`, so completion is announced here.
  if (callbacks == Callbacks::Skip && !wasComplete && IsComplete()) Raise(onComplete, {*this});
  if (loops == kEndless && !pass.IsAbandoned()) Kill();
  Settle();
}

void Animation::Kill() {
  const auto self = shared_from_this();
  _killed = true;
  Settle();
}

Task<> Animation::Wait() {
  if (HasArrived()) return {};
  if (!_arrival) _arrival.emplace();
  // Needed even when paused, because `Step` is what notices the arrival.
  Enlist();
  return _arrival->Wait();
}

void Animation::KillAll(const Lifetime& owner, bool complete) {
  const auto token = owner.Watch();
  // Walks a copy, as completing one may enlist others.
  for (const auto& animation : std::vector(PerRun<Player>().animations)) {
    if (animation->_isStep || animation->HasArrived() || !(animation->_owner == token)) continue;
    if (complete) animation->Complete(Callbacks::Skip);
    animation->Kill();
  }
}

void Animation::Enlist() {
  // The flag prevents a second entry, which would move the animation twice a frame.
  if (!std::exchange(_enlisted, true)) PerRun<Player>().animations.push_back(shared_from_this());
}

void Animation::Settle() {
  if (!HasArrived()) return;
  _playing = false;
  // Taken out before it is resolved, so that a new `Wait` gets a completion of its own.
  if (const auto arrival = std::exchange(_arrival, {})) arrival->Resolve();
}

void Animation::Advance(Seconds delta) {
  if (_backwards) return MoveBack(_position - delta, {*this});
  if (!_entered) {
    _waited += delta;
    if (_waited < delay - kSlack) return;
    // The overshoot is kept: a 0.5 s delay after two frames of 0.3 s starts 0.1 s in.
    delta = _waited - delay;
    _waited = 0s;
  }
  MoveForward(_position + delta, {*this});
}

void Animation::MoveForward(Seconds position, const Pass& pass) {
  if (!IsAlive() || IsComplete()) return;
  if (!std::exchange(_entered, true)) Raise(onStart, pass);
  if (pass.IsAbandoned()) return;
  // Snaps to the exact length, which `IsComplete` compares without slack.
  Travel(position >= Length() - kSlack ? Length() : std::max<Seconds>(position, 0s), false, pass);
  Raise(onUpdate, pass);
  if (IsComplete()) Raise(onComplete, pass);
}

void Animation::MoveBack(Seconds position, const Pass& pass) {
  // A target ahead of the playhead is ignored: a 2 s step stays at its end while its timeline runs
  // back from 5 s to 2 s after the step's start. Targets at zero pass, so that steps without
  // length can be rewound.
  if (!IsAlive() || !_entered || (position > kSlack && position >= _position)) return;
  if (position <= kSlack) {
    position = 0s;
    _entered = false;
  }
  Travel(position, true, pass);
  Raise(onUpdate, pass);
}

// Crosses loops one at a time, showing each edge so that no step is missed. With 2 s loops, 4 s is
// still loop 1 and 4.5 s is loop 2.
void Animation::Travel(Seconds position, bool backwards, const Pass& pass) {
  _position = position;
  // The very end of a loop still belongs to that loop.
  const int targetLoop =
      duration > 0s ? std::max(0, static_cast<int>(std::ceil((position - kSlack) / duration)) - 1) : 0;
  const auto isReversed = [&] { return loop == Loop::BackAndForth && _currentLoop % 2 == 1; };

  while (_currentLoop != targetLoop && !pass.IsAbandoned()) {
    const bool towardsStart = backwards != isReversed();
    Show(towardsStart ? 0s : duration, towardsStart, pass);
    if (pass.IsAbandoned()) return;
    // Jumps to the other edge without callbacks, which resets a timeline's steps for the next
    // loop.
    if (loop == Loop::Restart) Show(towardsStart ? duration : 0s, !towardsStart, {pass.root, Callbacks::Skip});
    _currentLoop += targetLoop > _currentLoop ? 1 : -1;
  }
  if (pass.IsAbandoned()) return;

  auto time = position - duration * _currentLoop;
  if (time >= duration - kSlack) time = duration;
  // Back and forth over 2 s, position 2.5 s is 0.5 s into loop 1 and shows 1.5 s.
  Show(isReversed() ? duration - time : time, backwards != isReversed(), pass);
}

void Animation::Raise(const std::vector<std::function<void()>>& handlers, const Pass& pass) {
  if (pass.callbacks == Callbacks::Skip) return;
  for (std::size_t i = 0; i < handlers.size() && IsAlive() && !pass.IsAbandoned(); ++i) {
    // Calls a copy, since a handler may change the list that holds it.
    LogErrors("A tween's callback", std::function(handlers[i]));
  }
}

void Timeline::Insert(Seconds time, std::shared_ptr<Animation> animation) {
  if (!animation) return;
  if (animation->loops == kEndless) throw std::logic_error("A sequence cannot hold an endless step.");
  animation->_isStep = true;
  animation->_playing = false;
  const auto length = animation->Length();
  // The delay becomes part of the step's time, because steps never go through `Advance`, which
  // waits for it.
  Insert({.time = time + animation->delay, .animation = std::move(animation)}, length);
}

void Timeline::Insert(Seconds time, std::function<void()> callback) {
  Insert({.time = time, .callback = std::move(callback)}, 0s);
}

void Timeline::Insert(Step step, Seconds length) {
  lastStart = step.time;
  duration = std::max(duration, step.time + length);
  // The slack puts a step after those at practically the same time, which keeps the order of
  // insertion.
  _steps.insert(std::ranges::upper_bound(_steps, step.time + kSlack, {}, &Step::time), std::move(step));
}

void Timeline::Show(Seconds time, bool backwards, const Pass& pass) {
  for (std::size_t n = 0; n < _steps.size() && IsAlive() && !pass.IsAbandoned(); ++n) {
    auto& step = _steps[backwards ? _steps.size() - 1 - n : n];
    const auto since = time - step.time;
    // Steps are sorted by time, so the rest lie ahead as well.
    if (!backwards && since < -kSlack) break;

    if (const auto animation = step.animation) {
      backwards ? animation->MoveBack(since, pass) : animation->MoveForward(since, pass);
    } else if (backwards ? step.passed && since <= kSlack : !step.passed) {
      // Set before the call, so that a callback runs once per crossing, and backwards only if it
      // was passed before.
      step.passed = !backwards;
      if (pass.callbacks == Callbacks::Run) LogErrors("A sequence's callback", std::function(step.callback));
    }
  }
}

}  // namespace marma::detail
