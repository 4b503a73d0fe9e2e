#pragma once

#include "platform/tween/PropertyAnimation.h"

// A tween plays from the frame it is made in, belongs to its target, and can be awaited:
//
//   co_await Tween::Scale(panel, 1).From(0).For(300ms).Eased(Ease::OutBack);
//
//   co_await Sequence(*this)
//       .Append(Tween::MoveZ(card, -4).Relative().For(500ms))
//       .Join(Tween::Rotate(card, {0, 180, 0}).For(500ms))
//       .AppendCallback([] { CardReveal.Raise(); });
//
// A target is a `Lifetime` with the accessors that the tween needs, such as `LocalScale` and `SetLocalScale`.
namespace marma {

template <class T>
class Tweener;

/// A vector, or one number for all three axes.
struct Axes : Vec3 {
  Axes(Vec3 vector = {}) : Vec3(vector) {}
  Axes(float x, float y, float z) : Vec3{x, y, z} {}
  Axes(float all) : Vec3(All(all)) {}
};

/// A handle to a tween or sequence; an empty one does nothing. Dropping it stops nothing, and keeping it lets a
/// finished tween be played again.
class Tween {
 public:
  static constexpr int kEndless = detail::Animation::kEndless;

  Tween() = default;

  /// Neither empty nor killed, and its owner lives.
  [[nodiscard]] bool IsAlive() const { return _animation && _animation->IsAlive(); }
  [[nodiscard]] bool IsPlaying() const { return _animation && _animation->IsPlaying(); }
  [[nodiscard]] bool IsComplete() const { return _animation && _animation->IsComplete(); }
  /// With all its loops.
  [[nodiscard]] Seconds Length() const { return _animation ? _animation->Length() : 0s; }

  // Each returns the tween, so that `co_await curtain.PlayBackwards();` waits until it is rewound.
  const Tween& Play() const;  ///< On, in the direction it had.
  const Tween& PlayForward() const;
  const Tween& PlayBackwards() const;  ///< From where it stands; callbacks run again, in reverse.
  const Tween& Restart() const;

  void Pause() const;
  /// Jumps to the start without callbacks, and pauses.
  void Rewind() const;
  /// Jumps to the end, which for an endless tween is the end of this loop. Its own `OnComplete` always runs.
  void Complete(Callbacks callbacks = Callbacks::Run) const;
  void Kill() const;

  /// Ends when the tween has reached the end it is heading for, or is killed.
  Task<> Wait() const { return _animation ? _animation->Wait() : Task<>(); }

  /// Kills the running tweens of that target and the sequences it owns, but no step of another's sequence.
  static void KillAll(const Lifetime& target) { detail::Animation::KillAll(target, false); }
  /// The same, letting each jump to its end first.
  static void CompleteAll(const Lifetime& target) { detail::Animation::KillAll(target, true); }

  /// Any value: a `float`, `Vec2`, `Vec3` or `Color`.
  template <class T>
  static Tweener<T> Value(const Lifetime& owner, std::type_identity_t<std::function<T()>> get,
                          std::type_identity_t<std::function<void(T)>> set, T to);
  /// `Tween::Property(bar, &Bar::Fill, &Bar::SetFill, 1.f)`
  template <class T>
  static Tweener<T> Property(auto& target, auto get, auto set, T to) {
    return Value<T>(target, std::bind_front(get, &target), std::bind_front(set, &target), to);
  }

  // `Move` and `Rotate` are in world terms; the others are relative to the parent.
  static auto Move(auto& target, Vec3 to);
  static auto MoveX(auto& target, float to);
  static auto MoveY(auto& target, float to);
  static auto MoveZ(auto& target, float to);
  static auto LocalMove(auto& target, Vec3 to);
  static auto LocalMoveX(auto& target, float to);
  static auto LocalMoveY(auto& target, float to);
  static auto LocalMoveZ(auto& target, float to);
  static auto Scale(auto& target, Axes to);
  static auto ScaleX(auto& target, float to);
  static auto ScaleY(auto& target, float to);
  /// The shortest way on each axis, unless `Relative` or `WholeAngle`.
  static auto Rotate(auto& target, Vec3 degrees);
  static auto LocalRotate(auto& target, Vec3 degrees);
  /// Adds a turn about the target's own axes.
  static auto RotateBy(auto& target, Vec3 degrees);
  static auto Fade(auto& target, float alpha);
  static auto Tint(auto& target, Color to);

  /// From where it stands through the world points, on a Catmull-Rom spline.
  static auto Path(auto& target, std::vector<Vec3> points);
  static auto Jump(auto& target, Vec3 to, float height, int hops = 1);
  static auto LocalJump(auto& target, Vec3 to, float height, int hops = 1);
  static auto PunchScale(auto& target, Punch punch);
  static auto ShakePosition(auto& target, Shake shake);
  static auto ShakeRotation(auto& target, Shake shake);

 protected:
  friend class Sequence;
  explicit Tween(std::shared_ptr<detail::Animation> animation) : _animation(std::move(animation)) { Play(); }

  std::shared_ptr<detail::Animation> _animation;
};

/// The settings that tweens and sequences share. Give them before it starts or joins a sequence.
template <class Self>
class TweenSettings : public Tween {
 public:
  TweenSettings() = default;

  /// In a sequence the delay also holds back the steps joined to this one.
  Self After(Seconds delay) const {
    _animation->delay = delay;
    return Same();
  }
  Self Loops(int count, Loop loop = Loop::Restart) const {
    _animation->loops = count;
    _animation->loop = loop;
    return Same();
  }
  Self Paused() const {
    Pause();
    return Same();
  }

  // Each adds a handler to those already there.
  Self OnStart(std::function<void()> handler) const { return Add(_animation->onStart, std::move(handler)); }
  Self OnUpdate(std::function<void()> handler) const { return Add(_animation->onUpdate, std::move(handler)); }
  Self OnComplete(std::function<void()> handler) const { return Add(_animation->onComplete, std::move(handler)); }

 protected:
  explicit TweenSettings(std::shared_ptr<detail::Animation> animation) : Tween(std::move(animation)) {}
  Self Same() const { return static_cast<const Self&>(*this); }

 private:
  Self Add(auto& handlers, std::function<void()> handler) const {
    handlers.push_back(std::move(handler));
    return Same();
  }
};

/// The tween of one value. Unless told otherwise it starts from what the value is when its time comes.
template <class T>
class Tweener : public TweenSettings<Tweener<T>> {
  using Argument = std::conditional_t<std::is_same_v<T, Vec3>, Axes, T>;

 public:
  Tweener() = default;

  Tweener For(Seconds duration) const {
    State().duration = duration;
    return *this;
  }

  /// Out-quad unless given.
  Tweener Eased(Ease ease) const {
    State().ease = ease;
    return *this;
  }

  /// The start value, which is written at once.
  Tweener From(Argument start) const {
    State().from = start;
    State().set(start);
    return *this;
  }

  /// The end value is added to the start value.
  Tweener Relative() const {
    State().relative = true;
    return WholeAngle();
  }

  /// A rotation goes through the whole difference, even if that is several turns.
  Tweener WholeAngle() const { return Along(nullptr); }

  /// Starts anew from the present value towards another end.
  void Retarget(Argument end, Seconds duration) const {
    auto& state = State();
    const T present = state.get();
    this->Rewind();
    state.curve = nullptr;
    state.to = end;
    For(duration).From(present).PlayForward();
  }

  /// Takes a way of its own from start to end.
  Tweener Along(decltype(detail::PropertyAnimation<T>::plan) plan) const {
    State().plan = std::move(plan);
    return *this;
  }

 private:
  friend class Tween;
  explicit Tweener(std::shared_ptr<detail::PropertyAnimation<T>> state) : TweenSettings<Tweener>(std::move(state)) {}
  detail::PropertyAnimation<T>& State() const { return static_cast<detail::PropertyAnimation<T>&>(*this->_animation); }
};

/// Tweens, pauses, callbacks and other sequences on one timeline. A step whose target is gone is passed over.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const Lifetime& owner);

  /// After everything so far.
  Sequence Append(const Tween& step) const;
  /// Together with the step, pause or callback added last.
  Sequence Join(const Tween& step) const;
  Sequence Insert(Seconds time, const Tween& step) const;
  Sequence AppendInterval(Seconds pause) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(Seconds time, std::function<void()> callback) const;

 private:
  detail::Timeline& Timeline() const;
};

}  // namespace marma

#include "platform/tween/TweenTargets.h"
