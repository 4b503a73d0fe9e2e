#include "platform/core/Lifetime.h"

#include "platform/core/Task.h"

namespace marma {

void Lifetime::Spawn(AnyTask&& task) {
  auto state = task.Release();
  if (!state) return;
  state->Detach();
  Own(std::move(state));
}

void Lifetime::End() {
  _life.reset();
  for (const auto& task : std::exchange(_tasks, {})) task->Cancel();
}

LifeToken Lifetime::Watch() const {
  if (!_life) _life = std::make_shared<char>();
  return LifeToken(_life);
}

void Lifetime::Own(std::shared_ptr<detail::TaskState> task) const {
  // Sweeping only when the list would have to grow keeps this constant time on average.
  if (_tasks.size() == _tasks.capacity()) std::erase_if(_tasks, [](const auto& owned) { return owned->IsOver(); });
  _tasks.push_back(std::move(task));
}

}  // namespace marma
