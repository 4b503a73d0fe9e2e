#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace marma {

/// Runs the steps of a match view one after another, in the order they arrive.
class TaskQueueManager : public Lifetime {
 public:
  using TaskFunc = std::function<Task<>()>;

  /// A step failed. The queue stands still with that step at its head.
  Event<> Failed;

  void AddTask(TaskFunc taskFunc) { Add({std::move(taskFunc), false}); }
  /// Starts in its turn like any step, but the queue does not wait for it.
  void AddPriorityTask(TaskFunc taskFunc) { Add({std::move(taskFunc), true}); }

  bool QueueChecking() const { return _queueChecking; }
  /// Switched off, the queue first runs what it holds.
  void SetQueueChecking(bool checking);
  /// With the step that is running.
  int TasksCount() const { return static_cast<int>(_tasks.size()); }
  /// Completes once a further step has been added.
  Task<> WaitNewTask();

 private:
  struct QueueTask {
    TaskFunc taskFunc;
    bool priority;
  };

  void Add(QueueTask task);
  Task<> CheckQueue();
  Task<> RunUntilEmpty();

  std::deque<QueueTask> _tasks;
  std::uint64_t _totalTasksCount = 0;
  bool _queueChecking = false;
  Task<> _worker;
};

}  // namespace marma
