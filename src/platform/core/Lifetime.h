#pragma once

#include <memory>
#include <vector>

namespace marma {

class AnyTask;

namespace detail {
class TaskState;
class PromiseBase;
}  // namespace detail

/// Tells whether a `Lifetime` is still the one it was when the token was taken.
class LifeToken {
 public:
  LifeToken() = default;

  [[nodiscard]] bool IsAlive() const { return !_life.expired(); }
  bool operator==(const LifeToken& other) const {
    return !_life.owner_before(other._life) && !other._life.owner_before(_life);
  }

 private:
  friend class Lifetime;
  explicit LifeToken(std::weak_ptr<const void> life) : _life(std::move(life)) {}

  std::weak_ptr<const void> _life;
};

/// The owner of running things. Its tasks, tweens and subscriptions end with it, and none of them runs again.
///
/// Derive from it, and your member coroutines end with you whoever awaits them. Hold one as a member, and `End()`
/// cancels one piece of work, such as a search or a countdown.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { End(); }

  /// Lets a task run on without an awaiter. Its error, if any, is logged.
  void Spawn(AnyTask&& task);

  /// Ends everything owned so far; the lifetime can then own new things. A derived class whose tasks touch its members
  /// while they unwind (through a `ScopeExit`) calls this in its own destructor.
  void End();

  [[nodiscard]] LifeToken Watch() const;

 private:
  friend class detail::PromiseBase;
  void Own(std::shared_ptr<detail::TaskState> task) const;

  mutable std::shared_ptr<const void> _life;
  mutable std::vector<std::shared_ptr<detail::TaskState>> _tasks;
};

/// Runs an action when the scope is left: by return, by error, or because the task was cancelled.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _action(); }

 private:
  Action _action;
};

}  // namespace marma
