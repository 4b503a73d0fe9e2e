#pragma once

#include "platform/core/Task.h"
#include "platform/ui/Toggle.h"
#include "shell/navigation/NavigationArgs.h"

namespace marma {

/// A page of a `TabsController`.
class TabContent : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Node::Node;

  virtual Task<> Open(NavigationArgs args);
  virtual Task<> Close(NavigationArgs args);
};

/// A tab that shows being chosen by fading in a second face, or by growing.
class TabToggle : public Toggle {
  Q_OBJECT
  QML_NAMED_ELEMENT(TabToggleBase)

 public:
  enum class eToggleTranstion { None, Scale, Fade };
  Q_ENUM(eToggleTranstion)

  using Toggle::Toggle;

  void InitTab();
  void AnimateToggle(bool isOn);

 private:
  TUNING(eToggleTranstion, transition, eToggleTranstion::Fade)
  PART(Node, activeFace)
  PART(Node, inActiveFace)
};

/// Shows the page of the tab that is on, starting with the first.
class TabsController : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(ToggleGroup, tabsToggleGroup)
  /// In the order of the tabs.
  PARTS(TabContent, contents)

 public:
  using Node::Node;

 private:
  void OnStarted() override;
  Task<> OnTabChanged(TabToggle* tab, qsizetype index, bool isOn);
  Task<> SwitchContent(qsizetype index);

  TabContent* _currentTabContent = nullptr;
};

}  // namespace marma
