/*
 * Carries a coroutine from start to finish or cancellation and decides when its frame may be
 * destroyed. `Suspend` hands out a waker stamped with the current wait number, and calling that
 * waker resumes the frame if the number still matches. `Finish` frees the frame and then wakes the
 * waiters at once, while `Cancel` leaves them to the next frame. A frame that is still on the call
 * stack is queued, and `FreeCancelledFrames` destroys it later.
 */
#include "platform/core/TaskState.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Task.h"

namespace marma::detail {
namespace {

std::vector<std::shared_ptr<TaskState>>& CancelledWhileRunning() {
  static std::vector<std::shared_ptr<TaskState>> tasks;
  return tasks;
}

// Carries the address from `Allocate` to the `Frame` constructor, which clears it so that a later
// frame without an allocation cannot pick it up.
thread_local void* lastAllocated = nullptr;

}  // namespace

void* Frame::Allocate(std::size_t size) {
  return lastAllocated = ::operator new(size);
}

void Frame::Free(void* frame) {
  ::operator delete(frame);
}

Frame::Frame(std::coroutine_handle<> handle) : _handle(handle), _start(std::exchange(lastAllocated, nullptr)) {
  if (!_start) _start = handle.address();  // The compiler did without an allocation.
}

void Frame::Call(int function) const {
  static_cast<void (**)(void*)>(_handle.address())[function](_start);
}

void Waker::operator()() const {
  const auto state = task.lock();
  if (!state || state->IsFinished() || state->_wait != wait) return;
  // Raised before resuming, so that other copies of this waker go stale: one stamped 3 does
  // nothing once the count is 4.
  ++state->_wait;
  state->_awaited.reset();
  state->_executing = true;
  state->_frame.Resume();
  TaskState::FreeCancelledFrames();
}

bool TaskState::IsOver() const {
  return IsFinished() && std::ranges::all_of(_strays, [](const auto& stray) { return stray->IsOver(); });
}

void TaskState::RethrowIfFailed() const {
  if (IsCancelled()) throw TaskCancelled{};
  if (_error) std::rethrow_exception(_error);
}

void TaskState::Start(Frame frame) {
  _frame = frame;
  _executing = true;
}

Waker TaskState::Suspend(std::shared_ptr<TaskState> awaited, bool ownsAwaited) {
  _executing = false;
  _awaited = std::move(awaited);
  _ownsAwaited = ownsAwaited;
  return {weak_from_this(), _wait};
}

void TaskState::Fail(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    // An awaited task's cancellation makes this one cancelled too, with no error stored to log.
    _status = Status::Cancelled;
  } catch (...) {
    _error = std::move(error);
  }
}

void TaskState::Finish() {
  // Destroying the frame drops the promise's reference to this state, which may be the last.
  const auto self = shared_from_this();
  if (!IsCancelled()) _status = Status::Done;
  _executing = false;
  FreeFrame();
  if (_detached) ReportError();
  for (const auto& wake : std::exchange(_waiters, {})) wake();
}

void TaskState::Cancel() {
  const auto self = shared_from_this();
  // Comes before the finished check, because a finished task can still hold strays that run.
  for (const auto& stray : std::exchange(_strays, {})) stray->Cancel();
  if (IsFinished()) return;
  _status = Status::Cancelled;

  // An awaiter with another owner must not hang, but it waits a frame: it may be about to end as well.
  for (auto& wake : std::exchange(_waiters, {})) {
    if (Runtime::Exists()) Runtime::Current().WakeNextFrame(std::move(wake));
  }

  // Destroying a frame that is executing, or that awaits one that is, would pull it from under
  // running code.
  if (!IsOnStack()) return FreeFrame();
  if (_awaited && _ownsAwaited) _awaited->Cancel();
  CancelledWhileRunning().push_back(self);
}

void TaskState::Detach() {
  _detached = true;
  if (IsFinished()) ReportError();
}

void TaskState::Adopt(std::shared_ptr<TaskState> stray) {
  std::erase_if(_strays, [](const auto& old) { return old->IsOver(); });
  _strays.push_back(std::move(stray));
}

void TaskState::AdoptStraysOf(TaskState& finished) {
  for (auto& stray : std::exchange(finished._strays, {})) Adopt(std::move(stray));
}

void TaskState::FreeCancelledFrames() {
  // The list is emptied first, since the calls below may add to it. Tasks still on the stack go
  // back for a later pass.
  for (auto& task : std::exchange(CancelledWhileRunning(), {})) {
    if (task->IsOnStack()) {
      CancelledWhileRunning().push_back(std::move(task));
    } else {
      task->Cancel();  // It may have started more while it ran on to its next wait.
      task->FreeFrame();
    }
  }
}

void TaskState::FreeFrame() {
  _awaited.reset();
  // Cleared before the destruction, so that a nested call finds no frame to destroy twice.
  if (const auto frame = std::exchange(_frame, {})) frame.Destroy();
}

void TaskState::ReportError() {
  if (_error) Log::Error("A task failed: {0}", Describe(_error));
}

}  // namespace marma::detail
