/*
 * Turns navigation requests into open and close steps. A request compares the stack it wants with
 * _screensToBeOpened, changes that stack at once and appends the steps to _navigationStateQueue;
 * StartRunner must follow, so that the steps are carried out. Keys are looked up in _screensDict,
 * which is filled at creation and then, as they are made, with the containers waiting in
 * _closedScreens.
 */
#include "shell/navigation/UIManager.h"

#include <QQmlComponent>
#include <algorithm>
#include <ranges>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Templates.h"

namespace marma {
namespace {

struct Shared {
  Weak<UIManager> instance;
  Event<std::string> screenOpened;
};

UIContainerBase* ParentScreenOf(UIContainerBase& container) {
  const auto* sub = qobject_cast<UISubContainerBase*>(&container);
  return sub ? sub->ParentScreen() : nullptr;
}

}  // namespace

UIManager* UIManager::Instance() {
  return PerRun<Shared>().instance.Get();
}

Event<std::string>& UIManager::ScreenOpened() {
  return PerRun<Shared>().screenOpened;
}

void UIManager::OnCreated() {
  // A second navigator destroys itself before it registers or subscribes to anything, so the first
  // stays the instance.
  if (Instance()) return Destroy();
  PerRun<Shared>().instance = this;
  CollectScreens();
  for (Node* layer : Children()) {
    for (QObject* child : layer->children()) {
      // A QQmlComponent is a QObject but no Node, so it is looked for among the layer's QObject
      // children. The layer is kept as the parent for the container made from it.
      if (auto* source = qobject_cast<QQmlComponent*>(child)) _closedScreens.push_back({source, layer});
    }
  }
  _backgroundButton->Clicked.Subscribe(*this, &UIManager::ExitPanel);
  _exitPanelButton->Clicked.Subscribe(*this, &UIManager::ExitPanel);
}

void UIManager::OnStarted() {
  if (!_closedScreens.empty()) Spawn(MakeClosedScreensOneAFrame());
}

// Not while a container is moving, which would stutter.
Task<> UIManager::MakeClosedScreensOneAFrame() {
  co_await WaitUntil([this] { return !_openedScreens.empty(); });
  while (!_closedScreens.empty()) {
    co_await WaitUntil([this] { return !_isQueueWorking; });
    // A screen asked for meanwhile has made every closed one at once.
    if (_closedScreens.empty()) break;
    MakeClosedScreen();
    co_await NextFrame();
  }
}

void UIManager::MakeClosedScreens() {
  while (!_closedScreens.empty()) MakeClosedScreen();
}

void UIManager::MakeClosedScreen() {
  const ClosedScreen next = _closedScreens.front();
  _closedScreens.pop_front();
  UIContainerBase* container = Instantiate<UIContainerBase>(*next.source, next.parent);
  // Each screen is made once, and its component would hold on to all that it made.
  delete next.source;
  // emplace keeps the container registered first, so a later one of the same name is logged and
  // cannot be reached by key.
  if (!_screensDict.emplace(container->Name(), container).second) {
    Log::Error("Two screens are named {0}", container->Name());
  }
}

void UIManager::FindKey(const std::string& key) {
  // The name of a closed screen can be read only once it is made, so a missing key is looked for
  // by making them all.
  if (!_screensDict.contains(key)) MakeClosedScreens();
}

void UIManager::CollectScreens() {
  _screensDict.clear();
  for (UIContainerBase* container : FindAll<UIContainerBase>()) {
    if (!_screensDict.emplace(container->Name(), container).second) {
      Log::Error("Two screens are named {0}", container->Name());
    }
  }
}

void UIManager::NavigateTo(const std::string& screenKey, const NavigationArgs& args) {
  FindKey(screenKey);
  const auto found = _screensDict.find(screenKey);
  if (found != _screensDict.end()) HandleScreenTransition(CreateDesiredStack(*found->second), args);
}

void UIManager::OpenNonOverlayPanel(const std::string& panelName, const NavigationArgs& args) {
  FindKey(panelName);
  UIContainerBase* panel = _screensDict.at(panelName);
  if (panel == _overlayPanel) return;
  // A panel that is already waiting takes the newer arguments instead of a second step, so asking
  // twice opens it once.
  const auto waiting = std::ranges::find_if(
      _navigationStateQueue, [panel](const NavigationState& step) { return step.screen == panel && !step.isOverlay; });
  if (waiting != _navigationStateQueue.end()) {
    waiting->args = args;
  } else {
    _navigationStateQueue.push_back({panel, eNavigationAction::Open, false, args});
  }
  StartRunner();
}

void UIManager::BackFromSubScreen() {
  // Searched from the top, which passes over panels above the sub screen. Going to the parent then
  // closes those panels along with it.
  for (UIContainerBase* container : _screensToBeOpened | std::views::reverse) {
    if (!qobject_cast<UISubScreen*>(container)) continue;
    const UIContainerBase* parent = ParentScreenOf(*container);
    return NavigateTo(parent ? parent->Name() : StartingScreen);
  }
  NavigateTo(StartingScreen);
}

void UIManager::ExitPanel() {
  if (_screensToBeOpened.empty() || !qobject_cast<UIPanel*>(_screensToBeOpened.back())) {
    return NavigateTo(StartingScreen);
  }
  _navigationStateQueue.push_back({_screensToBeOpened.back(), eNavigationAction::Close});
  _screensToBeOpened.pop_back();
  StartRunner();
}

void UIManager::PrintStack(const Stack& stack) {
  for (const UIContainerBase* container : stack | std::views::reverse) Log::Info("{0}", container->Name());
  Log::Info("---------------------------");
}

// Follows the parents down from the target, which gives a stack with the bottom first. If the
// lowest one is not a main screen, the chain is laid over what is open: with [Play, Deck] open, a
// panel Info without a parent gives [Play, Deck, Info].
UIManager::Stack UIManager::CreateDesiredStack(UIContainerBase& target) const {
  Stack desired;
  for (UIContainerBase* link = &target; link; link = ParentScreenOf(*link)) desired.insert(desired.begin(), link);
  if (!qobject_cast<UIMainScreen*>(desired.front())) {
    desired.insert(desired.begin(), _screensToBeOpened.begin(), _screensToBeOpened.end());
  }
  return desired;
}

// Compares both stacks from the top down. A wanted container that lies higher than the current
// top, or belongs to a taller stack, is set aside; a current one that differs is closed; a match
// ends the search, as what lies beneath stays. With [Play, panel P] open and [Shop, sub screen S]
// wanted, P closes, S is set aside, Play closes, and then Shop and S open.
void UIManager::HandleScreenTransition(Stack desired, const NavigationArgs& args) {
  Stack setAside;
  while (!_screensToBeOpened.empty() && !desired.empty()) {
    const UIContainerBase* current = _screensToBeOpened.back();
    UIContainerBase* wanted = desired.back();
    if (current->Level() < wanted->Level() || _screensToBeOpened.size() < desired.size()) {
      setAside.push_back(wanted);
      desired.pop_back();
    } else if (current != wanted) {
      CloseScreen(args);
    } else {
      desired.clear();
    }
  }
  for (UIContainerBase* container : desired | std::views::reverse) OpenScreen(*container, args);
  for (UIContainerBase* container : setAside | std::views::reverse) OpenScreen(*container, args);
  StartRunner();
}

void UIManager::OpenScreen(UIContainerBase& container, const NavigationArgs& args) {
  const bool isCovered = !_screensToBeOpened.empty() && _screensToBeOpened.back()->Level() >= container.Level();
  // A panel may lie on another panel, level 3 on 3, but a main or sub screen needs a top of a
  // strictly lower level.
  if (isCovered && !qobject_cast<UIPanel*>(&container)) return Log::Info("Trying to add screens from the same level");
  if (std::ranges::count(_screensToBeOpened, &container) > 0) return;
  _screensToBeOpened.push_back(&container);
  _navigationStateQueue.push_back({&container, eNavigationAction::Open, true, args});
}

void UIManager::CloseScreen(const NavigationArgs& args) {
  UIContainerBase* container = _screensToBeOpened.back();
  _screensToBeOpened.pop_back();
  const auto opening = std::ranges::find_if(_navigationStateQueue, [container](const NavigationState& step) {
    return step.screen == container && step.navigationAction == eNavigationAction::Open && step.isOverlay;
  });
  if (opening != _navigationStateQueue.end()) {
    // The runner has not yet taken up this opening, so no close step is needed. The open step is
    // dropped together with all that is queued behind it.
    _navigationStateQueue.erase(opening, _navigationStateQueue.end());
  } else {
    _navigationStateQueue.push_back({container, eNavigationAction::Close, true, args});
  }
}

}  // namespace marma
