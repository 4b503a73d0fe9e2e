#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "shell/navigation/UIContainers.h"
#include "shell/navigation/UIOverlay.h"

namespace marma {

/// The home scene's navigator. A request changes at once which containers are meant to be open, and queues the steps
/// that get there; the steps run one at a time, each waiting for its container's animation.
///
/// A container written inside a `Component` is closed at the start, and is made only once the first screen is up, one
/// a frame, so that the first screen opens sooner. A request for a key that is not known yet makes them all at once.
class UIManager : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(UIManagerBase)
  PART(UIOverlay, overlay)
  /// A sibling of the panels, kept just under the top one.
  PART(FadeGroup, panelBackgroundButtonParent)
  PART(Button, backgroundButton)
  PART(Button, exitPanelButton)

 public:
  static constexpr auto StartingScreen = "Play";

  /// Null outside the home scene.
  static UIManager* Instance();
  /// Raised with a container's key just before its opening animation.
  static Event<std::string>& ScreenOpened();

  /// Registers every container below the navigator under its name. It runs by itself when the scene is made.
  void CollectScreens();
  /// Makes every container that is still waiting to be made.
  void MakeClosedScreens();
  const std::map<std::string, UIContainerBase*>& ScreensDict() const { return _screensDict; }

  /// Shows the container with all its ancestors. An unknown key does nothing.
  void NavigateTo(const std::string& screenKey, const NavigationArgs& args = {});
  /// For a panel that appears by itself: it waits until no panel and no sub screen is open. An unknown key throws.
  void OpenNonOverlayPanel(const std::string& panelName, const NavigationArgs& args = {});
  void BackFromSubScreen();
  /// Closes the top panel; with none, goes to the starting screen.
  void ExitPanel();

  /// Bottom first.
  using Stack = std::vector<UIContainerBase*>;
  static void PrintStack(const Stack& stack);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  struct ClosedScreen {
    QQmlComponent* source;
    Node* parent;
  };
  struct NavigationState {
    UIContainerBase* screen;
    eNavigationAction navigationAction;
    /// False only for a panel that waits for a clear screen.
    bool isOverlay = true;
    NavigationArgs args;
  };
  using Queue = std::deque<NavigationState>;

  Task<> MakeClosedScreensOneAFrame();
  void MakeClosedScreen();
  void FindKey(const std::string& key);

  Stack CreateDesiredStack(UIContainerBase& target) const;
  void HandleScreenTransition(Stack desired, const NavigationArgs& args);
  void OpenScreen(UIContainerBase& container, const NavigationArgs& args);
  void CloseScreen(const NavigationArgs& args);

  // UIManagerSteps.cpp
  void StartRunner();
  Task<> CheckQueue();
  Queue::iterator CheckOverlayPanel();
  void PreNavigationAction(const NavigationState& step);
  void PostNavigationAction(const NavigationState& step);
  Task<> ReopenUnderSubScreen(UIContainerBase& screen);
  void ShowBarsOf(const UIContainerBase& container);
  void LockClosingPanels();

  std::map<std::string, UIContainerBase*> _screensDict;
  std::deque<ClosedScreen> _closedScreens;
  /// Open or about to be.
  Stack _screensToBeOpened;
  /// Those whose opening has begun.
  Stack _openedScreens;
  Queue _navigationStateQueue;
  bool _isQueueWorking = false;
  UIContainerBase* _overlayPanel = nullptr;
  UIContainerBase* _closingPanel = nullptr;
  Stack _lockedPanels;
};

}  // namespace marma
