#include <algorithm>

#include "platform/core/Log.h"
#include "shell/navigation/UIManager.h"
#include "shell/popups/PopupManager.h"

// The half of the navigator that runs the queued steps.
namespace marma {
namespace {

bool IsPanel(const UIContainerBase* container) {
  return qobject_cast<const UIPanel*>(container) != nullptr;
}

bool IsSubScreen(const UIContainerBase* container) {
  return qobject_cast<const UISubScreen*>(container) != nullptr;
}

void PushOnce(UIManager::Stack& stack, UIContainerBase* container) {
  if (std::ranges::count(stack, container) == 0) stack.push_back(container);
}

}  // namespace

void UIManager::StartRunner() {
  LockClosingPanels();
  if (!_isQueueWorking) Spawn(CheckQueue());
}

Task<> UIManager::CheckQueue() {
  _isQueueWorking = true;
  for (auto next = CheckOverlayPanel(); next != _navigationStateQueue.end(); next = CheckOverlayPanel()) {
    const NavigationState step = *next;
    _navigationStateQueue.erase(next);
    try {
      PreNavigationAction(step);
      if (step.navigationAction == eNavigationAction::Open) {
        PushOnce(_openedScreens, step.screen);
        ScreenOpened().Raise(step.screen->Name());
      } else {
        std::erase(_openedScreens, step.screen);
      }
      co_await step.screen->ApplyNavigationAction(step.navigationAction, step.args);
    } catch (const std::exception& error) {
      // The runner stays marked as working, so nothing more moves until the popup's button reloads the scene.
      Log::Error("{0}: {1}", step.screen->Name(), error.what());
      PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
      co_return;
    }
    PostNavigationAction(step);
  }
  _isQueueWorking = false;
}

// Picks the step to run now, if any may. A panel that waits for a clear screen lets every other step go first.
UIManager::Queue::iterator UIManager::CheckOverlayPanel() {
  Queue& queue = _navigationStateQueue;
  const auto requested = std::ranges::find_if(queue, &NavigationState::isOverlay);
  if (queue.empty() || requested != queue.end()) return requested;
  if (std::ranges::any_of(_openedScreens, IsPanel) || std::ranges::any_of(_openedScreens, IsSubScreen)) {
    return queue.end();
  }
  _overlayPanel = queue.front().screen;
  PushOnce(_screensToBeOpened, _overlayPanel);
  return queue.begin();
}

void UIManager::PreNavigationAction(const NavigationState& step) {
  const bool opens = step.navigationAction == eNavigationAction::Open;
  if (!IsPanel(step.screen)) ShowBarsOf(*step.screen);

  if (IsSubScreen(step.screen) && opens) {
    _overlay->TransitionToBackBar();
    if (!_openedScreens.empty()) Spawn(_openedScreens.front()->Close({}));
  } else if (IsSubScreen(step.screen)) {
    _overlay->TransitionToNavigationBar();
  } else if (IsPanel(step.screen) && opens) {
    _panelBackgroundButtonParent->SetActive(true);
    _panelBackgroundButtonParent->SetAsLastSibling();
    step.screen->SetAsLastSibling();
  } else if (IsPanel(step.screen)) {
    _closingPanel = step.screen;
    if (step.screen == _overlayPanel) _overlayPanel = nullptr;
  }
}

void UIManager::PostNavigationAction(const NavigationState& step) {
  _closingPanel = nullptr;
  LockClosingPanels();

  UIContainerBase* top = _openedScreens.empty() ? nullptr : _openedScreens.back();
  if (IsPanel(top)) {
    _panelBackgroundButtonParent->SetAsLastSibling();
    top->SetAsLastSibling();
  } else {
    _panelBackgroundButtonParent->SetActive(false);
  }
  if (top && IsSubScreen(step.screen) && step.navigationAction == eNavigationAction::Close) {
    Spawn(ReopenUnderSubScreen(*_openedScreens.front()));
  }
}

Task<> UIManager::ReopenUnderSubScreen(UIContainerBase& screen) {
  co_await screen.Open({});
  // The next step ran meanwhile, and may have put another screen in its place.
  if (screen.IsActive() && std::ranges::none_of(_openedScreens, IsSubScreen)) ShowBarsOf(screen);
}

void UIManager::ShowBarsOf(const UIContainerBase& container) {
  _overlay->ToggleHeader(container.ContainsHeader());
  _overlay->ToggleFooter(container.ContainsFooter());
}

// From the moment a panel is asked to close, a second tap on it or beside it would act on the screen beneath.
void UIManager::LockClosingPanels() {
  for (UIContainerBase* panel : std::exchange(_lockedPanels, {})) panel->SetInteractable(true);
  if (_closingPanel) _lockedPanels.push_back(_closingPanel);
  for (const NavigationState& step : _navigationStateQueue) {
    if (IsPanel(step.screen) && step.navigationAction == eNavigationAction::Close) _lockedPanels.push_back(step.screen);
  }
  for (UIContainerBase* panel : _lockedPanels) panel->SetInteractable(false);
  _panelBackgroundButtonParent->SetInteractable(_lockedPanels.empty());
}

}  // namespace marma
