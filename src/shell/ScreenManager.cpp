/*
 * Shows and hides one loading overlay, held weakly so that it is created on first use and again
 * once its scene has destroyed it.
 */
#include "shell/ScreenManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace marma::ScreenManager {
namespace {

struct Overlay {
  Weak<Node> loading;
};

}  // namespace

void StartLoading() {
  Weak<Node>& loading = PerRun<Overlay>().loading;
  if (!loading) loading = Instantiate("LoadingOverlay", FindNode("PopupCanvas"));
  loading->SetActive(true);
}

void StopLoading() {
  if (const Weak<Node>& loading = PerRun<Overlay>().loading) loading->SetActive(false);
}

Task<> LoadAsync(Task<> task) {
  try {
    StartLoading();
    // Its destructor hides the overlay on a normal end and also while an exception unwinds, before
    // the handler below logs it.
    const ScopeExit hide(&StopLoading);
    co_await std::move(task);
  } catch (const std::exception& error) {
    Log::Error("{0}", error.what());
    throw;
  }
}

}  // namespace marma::ScreenManager
