/*
 * Checks when queued steps start: each step adds its letter to one string and then takes a second,
 * so the string at a given moment tells which steps have begun.
 */
#include "matchview/TaskQueueManager.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

class TaskQueueTest : public RuntimeTest {
 protected:
  TaskQueueTest() { queue.SetQueueChecking(true); }

  TaskQueueManager::TaskFunc Step(char name) {
    return [this, name] {
      started += name;
      return Delay(1s);
    };
  }

  std::string started;
  TaskQueueManager queue;
};

TEST_F(TaskQueueTest, APriorityStepWaitsItsTurnButHoldsNothingUp) {
  queue.AddTask(Step('a'));
  queue.AddPriorityTask(Step('b'));
  queue.AddTask(Step('c'));
  queue.AddTask(Step('d'));
  RunFor(500ms);
  EXPECT_EQ(started, "a");
  EXPECT_EQ(queue.TasksCount(), 4);
  RunFor(1s);
  // At 1.5 s, a has ended (1 s) and b has started with c right behind it; d still waits for c,
  // until 2 s.
  EXPECT_EQ(started, "abc");
}

TEST_F(TaskQueueTest, SwitchedOffItRunsWhatItHoldsAndNoStepStartsTwice) {
  queue.AddTask(Step('a'));
  queue.AddTask(Step('b'));
  RunFrames();
  for (const bool checking : {false, true, false}) queue.SetQueueChecking(checking);
  RunFor(3s);
  // Added while checking is off, so c stays put until the switch below starts it at once.
  queue.AddTask(Step('c'));
  RunFor(1s);
  EXPECT_EQ(started, "ab");
  queue.SetQueueChecking(true);
  EXPECT_EQ(started, "abc");
}

TEST_F(TaskQueueTest, WaitNewTaskCountsArrivalsOnly) {
  queue.AddTask(Step('a'));
  const Task<> wait = queue.WaitNewTask();
  RunFor(2s);
  // The end of a, after 1 s, is no arrival.
  EXPECT_FALSE(wait.IsDone());
  queue.AddPriorityTask(Step('b'));
  RunFrames();
  EXPECT_TRUE(wait.IsDone());
}

}  // namespace
}  // namespace marma::testing
