#pragma once

#include "platform/core/Task.h"

/// The overlay that blocks the screen while the server is asked. It lies under the scene's "PopupCanvas", or over the
/// whole scene if there is none, and goes with its scene. There is no nesting count: the first to finish hides it.
namespace marma::ScreenManager {

void StartLoading();
void StopLoading();

/// Shows the overlay until the task ends, however it ends. An error is logged and passed on.
Task<> LoadAsync(Task<> task);

/// The same for a task with a result. An error is only passed on.
template <class T>
Task<T> LoadAsync(Task<T> task) {
  StartLoading();
  const ScopeExit hide(&StopLoading);
  co_return co_await std::move(task);
}

}  // namespace marma::ScreenManager
