#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Lifetime.h"
#include "platform/core/TaskState.h"

namespace marma {

/// Thrown from `co_await` when the awaited task ended with its owner while the awaiter lives on. It is no
/// `std::exception`, so it passes ordinary handlers and ends the awaiter quietly too.
struct TaskCancelled {};

namespace detail {
template <class T>
class Promise;
struct Group;
}  // namespace detail

/// A task whose result type does not matter.
class AnyTask {
 public:
  AnyTask() = default;
  AnyTask(AnyTask&&) noexcept = default;
  AnyTask& operator=(AnyTask&& other) noexcept {
    const AnyTask replaced(std::exchange(_state, other.Release()));
    return *this;
  }
  ~AnyTask() { Cancel(); }

  /// Returned, failed or cancelled. An empty task is done.
  [[nodiscard]] bool IsDone() const { return !_state || _state->IsFinished(); }
  void Cancel() {
    if (_state) _state->Cancel();
  }

 protected:
  friend class Lifetime;
  friend class detail::PromiseBase;
  friend struct detail::Group;

  explicit AnyTask(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}
  std::shared_ptr<detail::TaskState> Release() { return std::move(_state); }

  std::shared_ptr<detail::TaskState> _state;
};

/// A coroutine on the frame clock. It starts at once and runs to its first wait; when it finishes, its awaiter goes on
/// in the same frame, and an error travels through `co_await`.
///
/// Dropping a task cancels it, so either await it or hand it to an owner with `Lifetime::Spawn`. A coroutine whose
/// `this` (or first parameter) is a `Lifetime` also ends with that.
template <class T = void>
class [[nodiscard]] Task : public AnyTask {
 public:
  using promise_type = detail::Promise<T>;

  /// An empty `Task<>` can be awaited and is done at once.
  Task() = default;

  /// The result of a task that is done; rethrows its error.
  decltype(auto) Result() const {
    if (!IsDone()) throw std::logic_error("The task has not finished.");
    if (_state) _state->RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) {
      if (!_state) throw std::logic_error("An empty task has no result.");
      return *static_cast<detail::ResultState<T>&>(*_state).value;
    }
  }

 private:
  friend promise_type;
  template <class>
  friend class Completion;
  explicit Task(std::shared_ptr<detail::TaskState> state) : AnyTask(std::move(state)) {}
};

/// Anything but a task that can be awaited, such as a tween or a `Completion`.
template <class T>
concept Waitable = requires(T& waitable) {
  { waitable.Wait() } -> std::derived_from<AnyTask>;
};

namespace detail {

/// A wait for something other than a task: `arrange` gets the waiting task and sees to it that it is woken.
struct Suspension {
  void (*arrange)(TaskState& task, void* context);
  void* context = nullptr;
};

/// Awaiting it gives a coroutine its own state, without waiting.
struct ThisTask {};

class PromiseBase {
  struct FinalAwaiter {
    TaskState& self;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept { self.Finish(); }
    void await_resume() const noexcept {}
  };

  struct SuspensionAwaiter {
    TaskState& self;
    Suspension suspension;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const { suspension.arrange(self, suspension.context); }
    void await_resume() const {}
  };

  struct SelfAwaiter : std::suspend_never {
    TaskState& self;

    TaskState& await_resume() const { return self; }
  };

  template <class T, class Held>
  struct Awaiter {
    static constexpr bool kOwnsTask = !std::is_reference_v<Held>;

    TaskState& self;
    Held task;

    bool await_ready() const { return task.IsDone() && !self.IsCancelled(); }
    void await_suspend(std::coroutine_handle<>) const {
      auto waker = self.Suspend(task._state, kOwnsTask);
      if (task._state) task._state->NotifyWhenFinished(std::move(waker));
    }
    T await_resume() const {
      if (task._state) self.AdoptStraysOf(*task._state);
      if constexpr (std::is_void_v<T> || (!kOwnsTask && std::is_copy_constructible_v<T>)) {
        return task.Result();
      } else {
        return std::move(task.Result());
      }
    }
  };

 public:
  static void* operator new(std::size_t size) { return Frame::Allocate(size); }
  static void operator delete(void* frame) { Frame::Free(frame); }

  std::suspend_never initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept { return FinalAwaiter{*_state}; }
  void unhandled_exception() { _state->Fail(std::current_exception()); }

  template <class T>
  auto await_transform(Task<T>&& task) {
    return Awaiter<T, Task<T>>{*_state, std::move(task)};
  }
  template <class T>
  auto await_transform(const Task<T>& task) {
    return Awaiter<T, const Task<T>&>{*_state, task};
  }
  auto await_transform(Waitable auto&& waitable) { return await_transform(waitable.Wait()); }
  auto await_transform(Suspension suspension) { return SuspensionAwaiter{*_state, suspension}; }
  auto await_transform(ThisTask) { return SelfAwaiter{{}, *_state}; }

 protected:
  PromiseBase(std::shared_ptr<TaskState> state, const Lifetime* owner) : _state(std::move(state)) {
    if (owner) owner->Own(_state);
  }

  std::shared_ptr<TaskState> _state;
};

template <class T>
class Returning : public PromiseBase {
 public:
  void return_value(T value) { static_cast<ResultState<T>&>(*_state).value.emplace(std::move(value)); }

 protected:
  using PromiseBase::PromiseBase;
};

template <>
class Returning<void> : public PromiseBase {
 public:
  void return_void() {}

 protected:
  using PromiseBase::PromiseBase;
};

template <class T>
class Promise : public Returning<T> {
 public:
  Promise() : Returning<T>(std::make_shared<ResultState<T>>(), nullptr) {}

  // g++ 12 passes `*this` as a reference to a reference, which only a deduced parameter accepts.
  template <class Owner>
  requires std::is_convertible_v < std::remove_reference_t<Owner>
  *, const Lifetime* > explicit Promise(Owner& owner, const auto&...)
      : Returning<T>(std::make_shared<ResultState<T>>(), &owner) {}

  Task<T> get_return_object() {
    this->_state->Start(Frame(std::coroutine_handle<Promise>::from_promise(*this)));
    return Task<T>(this->_state);
  }
};

/// The tasks of a `WhenAll` or `WhenAny`: temporaries are owned, named tasks only watched.
struct Group {
  struct Member {
    std::shared_ptr<TaskState> state;
    AnyTask owned;
  };
  std::vector<Member> members;

  void Add(const AnyTask& task) { members.push_back({task._state, {}}); }
  void Add(AnyTask&& task) { members.push_back({task._state, std::move(task)}); }
  void Add(Waitable auto&& waitable) { Add(waitable.Wait()); }

  template <class... Tasks>
  static Group Of(Tasks&&... tasks) {
    Group group;
    (group.Add(std::forward<Tasks>(tasks)), ...);
    return group;
  }

  static Task<> All(Group group);
  static Task<int> Any(Group group);
};

}  // namespace detail

/// A result that a callback will deliver. Copies share the result, and any number of tasks may await it.
template <class T = void>
class Completion {
 public:
  [[nodiscard]] bool IsDone() const { return _result->IsDone(); }

  /// Continues the awaiters at once. Only the first `Resolve` or `Reject` counts.
  template <class... Value>
  void Resolve(Value&&... value) const {
    if (IsDone()) return;
    if constexpr (!std::is_void_v<T>) State().value.emplace(std::forward<Value>(value)...);
    State().Finish();
  }

  void Reject(std::exception_ptr error) const {
    if (IsDone()) return;
    State().Fail(std::move(error));
    State().Finish();
  }

  Task<T> Wait() const { return Await(_result); }

 private:
  static Task<T> Await(std::shared_ptr<const Task<T>> result) { co_return co_await *result; }
  detail::ResultState<T>& State() const { return static_cast<detail::ResultState<T>&>(*_result->_state); }

  std::shared_ptr<const Task<T>> _result =
      std::make_shared<Task<T>>(Task<T>(std::make_shared<detail::ResultState<T>>()));
};

Task<> NextFrame();
/// Waits until the late update of this frame is over.
Task<> EndOfFrame();
Task<> Delay(Seconds duration);
/// Checks at once, and then once a frame.
Task<> WaitUntil(std::function<bool()> condition);
/// The same with a time limit; false when the time ran out.
Task<bool> WaitUntil(std::function<bool()> condition, Seconds limit);

/// Waits for all, then rethrows the first error. To get at results, name the tasks and read `Result()`.
template <class... Tasks>
Task<> WhenAll(Tasks&&... tasks) {
  return detail::Group::All(detail::Group::Of(std::forward<Tasks>(tasks)...));
}
Task<> WhenAll(std::vector<Task<>> tasks);

/// The index of the first to finish, or its error. The losers run on for as long as the awaiter's owner lives, so they
/// must not refer to the awaiter's locals; a named task stays the caller's and ends with its variable.
template <class... Tasks>
Task<int> WhenAny(Tasks&&... tasks) {
  return detail::Group::Any(detail::Group::Of(std::forward<Tasks>(tasks)...));
}

}  // namespace marma
