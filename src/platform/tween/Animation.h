#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Task.h"
#include "platform/tween/Ease.h"

namespace marma {

enum class Loop { Restart, BackAndForth };

/// Whether a jump along a sequence runs the callbacks that it passes.
enum class Callbacks { Run, Skip };

// The machinery behind Tween.h. Game code never needs it.
namespace detail {

/// Something with a playhead. It either plays by itself on the frame clock, or is a step that a timeline moves.
class Animation : public std::enable_shared_from_this<Animation> {
 public:
  static constexpr int kEndless = -1;

  explicit Animation(const Lifetime& owner) : _owner(owner.Watch()) {}
  virtual ~Animation() = default;

  Seconds duration{};  ///< Of one loop.
  Seconds delay{};
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loop = Loop::Restart;
  std::vector<std::function<void()>> onStart, onUpdate, onComplete;

  [[nodiscard]] Seconds Length() const;
  [[nodiscard]] bool IsAlive() const { return !_killed && _owner.IsAlive(); }
  [[nodiscard]] bool IsPlaying() const { return _playing && IsAlive(); }
  [[nodiscard]] bool IsComplete() const { return _entered && _position >= Length(); }
  [[nodiscard]] bool IsRewound() const { return !_entered; }

  void Play(std::optional<bool> backwards = {});
  void Pause() { _playing = false; }
  void Rewind();
  void Complete(Callbacks callbacks);
  void Kill();
  Task<> Wait();

  static void KillAll(const Lifetime& owner, bool complete);

 protected:
  /// One movement of a playhead. It is abandoned when a callback takes control of the animation being played.
  struct Pass {
    const Animation& root;
    Callbacks callbacks = Callbacks::Run;
    int generation = root._generation;

    [[nodiscard]] bool IsAbandoned() const { return root._generation != generation || !root.IsAlive(); }
  };

  /// Shows the state at that time of one loop.
  virtual void Show(Seconds time, bool backwards, const Pass& pass) = 0;

  void MoveForward(Seconds position, const Pass& pass);
  void MoveBack(Seconds position, const Pass& pass);

 private:
  friend class Timeline;
  struct Player;

  void Advance(Seconds delta);
  void Travel(Seconds position, bool backwards, const Pass& pass);
  void Raise(const std::vector<std::function<void()>>& handlers, const Pass& pass);
  void Enlist();
  [[nodiscard]] bool HasArrived() const { return !IsAlive() || (_backwards ? IsRewound() : IsComplete()); }
  void Settle();

  LifeToken _owner;
  std::optional<Completion<>> _arrival;
  Seconds _position{};
  Seconds _waited{};
  int _currentLoop = 0;
  int _generation = 0;
  bool _entered = false;
  bool _playing = false;
  bool _backwards = false;
  bool _killed = false;
  bool _enlisted = false;
  bool _isStep = false;
};

/// Animations and callbacks, each at its time.
class Timeline final : public Animation {
 public:
  using Animation::Animation;

  void Insert(Seconds time, std::shared_ptr<Animation> animation);
  void Insert(Seconds time, std::function<void()> callback);

  /// Where the last step began, and so where a joined one will.
  Seconds lastStart{};

 private:
  struct Step {
    Seconds time;
    std::shared_ptr<Animation> animation;
    std::function<void()> callback;
    bool passed = false;
  };

  void Insert(Step step, Seconds length);
  void Show(Seconds time, bool backwards, const Pass& pass) override;

  std::vector<Step> _steps;  ///< By time, and in the order added among equals.
};

}  // namespace detail
}  // namespace marma
