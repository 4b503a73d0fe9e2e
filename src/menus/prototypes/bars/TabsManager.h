#pragma once

#include "platform/ui/Button.h"

namespace marma {

/// One of a `TabsManager`'s tabs.
class TabButtonUI : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TabButtonUIBase)
  PART(Button, button)
  PART(Node, lockImage)
  TUNING(bool, isLocked, false)

 public:
  Button& TabButton() const { return *_button; }
  Node& LockImage() const { return *_lockImage; }
  bool IsLocked() const { return _isLocked; }
};

/// Shows one page at a time. Its first child holds the tabs and its second the pages, in the same order.
class TabsManager : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnTabButtonClicked(std::size_t index);

 private:
  void OnStarted() override;
  void ShowTab(std::size_t index, bool shown);

  std::vector<TabButtonUI*> _tabButtons;
  std::vector<Node*> _tabContents;
  std::size_t _current = 0;
};

}  // namespace marma
