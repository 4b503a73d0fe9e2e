/*
 * Holds match steps in a deque and runs them in order from one worker coroutine, which looks for
 * work once a frame while checking is on. A step that throws ends that worker and raises Failed.
 */
#include "matchview/TaskQueueManager.h"

#include "platform/core/Log.h"

namespace marma {

void TaskQueueManager::Add(QueueTask task) {
  ++_totalTasksCount;
  _tasks.push_back(std::move(task));
}

void TaskQueueManager::SetQueueChecking(bool checking) {
  const bool wasChecking = std::exchange(_queueChecking, checking);
  if (checking && !wasChecking && _worker.IsDone()) _worker = CheckQueue();
}

Task<> TaskQueueManager::WaitNewTask() {
  const std::uint64_t known = _totalTasksCount;
  while (_totalTasksCount == known) co_await NextFrame();
}

Task<> TaskQueueManager::CheckQueue() {
  try {
    while (_queueChecking) {
      if (!_tasks.empty()) co_await RunUntilEmpty();
      co_await NextFrame();
    }
  } catch (const std::exception& error) {
    Log::Error("A step of the match failed: {0}", error.what());
    Failed.Raise();
  }
}

Task<> TaskQueueManager::RunUntilEmpty() {
  while (!_tasks.empty()) {
    Task<> step = _tasks.front().taskFunc();
    if (_tasks.front().priority) {
      Spawn(std::move(step));
    } else {
      co_await step;
    }
    // Popped only once the step has finished or been spawned, so a step that throws stays at the
    // head.
    _tasks.pop_front();
  }
}

}  // namespace marma
