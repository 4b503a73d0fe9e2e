/*
 * Builds the basic waits and the group waits on top of `TaskState`. The frame waits hand the
 * runtime a waker, and the timed and conditional ones loop over them, checking again after each
 * wake. The group waits sleep until some unfinished member ends, then pass on its error and any
 * tasks left running.
 */
#include "platform/core/Task.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace marma {
namespace {

using detail::Suspension;
using detail::TaskState;

constexpr Suspension kNextFrame{[](TaskState& task, void*) { Runtime::Current().WakeNextFrame(task.Suspend()); }};
constexpr Suspension kEndOfFrame{[](TaskState& task, void*) { Runtime::Current().WakeAtEndOfFrame(task.Suspend()); }};

/// Frame times are summed in floating point; without this margin 60 frames could fall just short of a second.
Seconds DeadlineIn(Seconds duration) {
  return Clock::Now() + duration - 1us;
}

bool IsDone(const detail::Group::Member& member) {
  return !member.state || member.state->IsFinished();
}

// The members share one waker, so the first to finish resumes the task and the other copies go
// stale. `group` must stay in place during the wait, as only its address is kept.
Suspension UntilAnotherFinishes(detail::Group& group) {
  constexpr auto arrange = [](TaskState& task, void* context) {
    const auto waker = task.Suspend();
    for (const auto& member : static_cast<detail::Group*>(context)->members) {
      if (!IsDone(member)) member.state->NotifyWhenFinished(waker);
    }
  };
  return {arrange, &group};
}

}  // namespace

Task<> NextFrame() {
  co_await kNextFrame;
}

Task<> EndOfFrame() {
  co_await kEndOfFrame;
}

Task<> Delay(Seconds duration) {
  const auto end = DeadlineIn(duration);
  while (Clock::Now() < end) co_await kNextFrame;
}

Task<> WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await kNextFrame;
}

Task<bool> WaitUntil(std::function<bool()> condition, Seconds limit) {
  const auto end = DeadlineIn(limit);
  while (!condition()) {
    // Checked after the condition, so a condition that comes true on the deadline's frame still
    // wins.
    if (Clock::Now() >= end) co_return false;
    co_await kNextFrame;
  }
  co_return true;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  detail::Group group;
  for (auto& task : tasks) group.Add(std::move(task));
  return detail::Group::All(std::move(group));
}

Task<> detail::Group::All(Group group) {
  while (!std::ranges::all_of(group.members, IsDone)) co_await UntilAnotherFinishes(group);

  // Done before any rethrow, so that an error does not lose what the members left running.
  TaskState& self = co_await ThisTask{};
  for (const auto& member : group.members) {
    if (member.state) self.AdoptStraysOf(*member.state);
  }
  // The first error in list order, not in time.
  for (const auto& member : group.members) {
    if (member.state) member.state->RethrowIfFailed();
  }
}

Task<int> detail::Group::Any(Group group) {
  if (std::ranges::none_of(group.members, IsDone)) co_await UntilAnotherFinishes(group);
  const auto winner = std::ranges::find_if(group.members, IsDone);

  TaskState& self = co_await ThisTask{};
  for (auto& member : group.members) {
    // Released so that the group's end does not cancel it. Named tasks have nothing to release and
    // are skipped; a loser is detached because its error would otherwise go unseen.
    auto owned = member.owned.Release();
    if (!owned) continue;
    if (&member != &*winner) owned->Detach();
    self.Adopt(std::move(owned));
  }
  if (winner->state) winner->state->RethrowIfFailed();
  co_return static_cast<int>(winner - group.members.begin());
}

}  // namespace marma
