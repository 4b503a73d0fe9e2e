#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

// The machinery behind Task.h. Game code never needs it.
namespace marma::detail {

class TaskState;

/// A coroutine's frame.
///
/// g++ 12.2 lays a frame out wrongly when the coroutine awaits in a condition (`if (co_await ...)`) and has no local
/// variable: the condition comes before the resume and destroy functions, so a `coroutine_handle` hands them the wrong
/// address (GCC bug 106188). Knowing where the frame was allocated, we can hand them the right one.
class Frame {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame);

  Frame() = default;
  /// The frame that was allocated last.
  explicit Frame(std::coroutine_handle<> handle);

  explicit operator bool() const { return static_cast<bool>(_handle); }
  void Resume() const { Call(0); }
  void Destroy() const { Call(1); }

 private:
  void Call(int function) const;

  std::coroutine_handle<> _handle;
  void* _start = nullptr;
};

/// Resumes a task from one particular wait. It goes stale once that wait is over.
struct Waker {
  std::weak_ptr<TaskState> task;
  std::uint32_t wait = 0;

  void operator()() const;
};

/// What is known about a task. It outlives the coroutine frame, which is freed as soon as the task ends.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  [[nodiscard]] bool IsFinished() const { return _status != Status::Pending; }
  [[nodiscard]] bool IsCancelled() const { return _status == Status::Cancelled; }
  /// Finished, and so is everything it left running.
  [[nodiscard]] bool IsOver() const;
  void RethrowIfFailed() const;

  void Start(Frame frame);
  /// Marks the task as waiting, on `awaited` if that is another task, and returns the way to wake it.
  Waker Suspend(std::shared_ptr<TaskState> awaited = {}, bool ownsAwaited = false);
  void NotifyWhenFinished(Waker waker) { _waiters.push_back(std::move(waker)); }
  void Fail(std::exception_ptr error);
  void Finish();
  void Cancel();

  /// Nobody will read the result, so an error goes to the log.
  void Detach();
  /// Keeps a task running for as long as this one, or whoever awaits this one, is wanted.
  void Adopt(std::shared_ptr<TaskState> stray);
  void AdoptStraysOf(TaskState& finished);

  /// Frees the frames of tasks that were cancelled while they were running.
  static void FreeCancelledFrames();

 private:
  friend struct Waker;
  enum class Status : std::uint8_t { Pending, Done, Cancelled };

  [[nodiscard]] bool IsOnStack() const { return _executing || (_awaited && _awaited->IsOnStack()); }
  void FreeFrame();
  void ReportError();

  Frame _frame;
  std::shared_ptr<TaskState> _awaited;
  std::vector<Waker> _waiters;
  std::vector<std::shared_ptr<TaskState>> _strays;
  std::exception_ptr _error;
  std::uint32_t _wait = 0;
  Status _status = Status::Pending;
  bool _executing = false;
  bool _ownsAwaited = false;
  bool _detached = false;
};

template <class T>
struct ResultState : TaskState {
  std::optional<T> value;
};

template <>
struct ResultState<void> : TaskState {};

}  // namespace marma::detail
