#pragma once

#include "menus/prototypes/bars/ButtonActions.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

// The bars of the screen tree.
namespace marma {

/// A button of a bottom bar, which cross-fades between two looks. The chosen one lies over its neighbours.
class BarButton : public Button {
  Q_OBJECT
  QML_ANONYMOUS
  SETTING(QString, screenName)
  PART(Node, activeLook)
  PART(Node, nonActiveLook)

 public:
  EScreenNames ScreenName() const { return KeyNamed<EScreenNames>(_screenName); }

  void OpeningSequence();
  void ClosingSequence() { FadeLooks(0); }

 private:
  void FadeLooks(float active);
};

/// Asks the tree for its screen.
class NavBarButton : public BarButton {
  Q_OBJECT
  QML_ELEMENT
  /// The class of that screen, which is how the tree reports it.
  SETTING(QString, screenClass)

 public:
  std::string ScreenClass() const { return FromQt(_screenClass); }

 private:
  void OnCreated() override;
};

/// Shows which root screen the tree is on. One of its buttons must be the play screen's.
class NavBar : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(NavBarBase)

 public:
  void HandleChangeScreen(const std::string& newScreenName, const std::string& prevScreenName);

 private:
  void OnEnabled() override;
  NavBarButton* ButtonOf(const std::string& screenClass);
};

/// Only tells its bar that it was pressed.
class BottomButton : public BarButton {
  Q_OBJECT
  QML_ELEMENT

  void OnCreated() override;
};

/// A bar that follows its own buttons instead of the tree. One of them must be the play screen's.
class BottomBar : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(BottomBarBase)

 public:
  Event<EScreenNames> OnBottomBarTriggered;

  void HandleBottomBar(EScreenNames screenName);
  void HandleChangeScreen(EScreenNames screenName);
  void HandleChangeContent(BottomButton& button);

 private:
  void OnEnabled() override {
    OnBottomBarTriggered.Subscribe(WhileEnabled(), [this](auto n) { HandleBottomBar(n); });
  }
  BottomButton* ButtonOf(EScreenNames screenName);

  EScreenNames _prevButtonName = EScreenNames::Play;
  Weak<BottomButton> _prevButton;
};

/// A row of tabs, each a button with a `TabButton`.
class TabManager : public GridGroup {
  Q_OBJECT
  QML_ELEMENT
  TUNING(float, tabHeight, 140)
  /// The share of its parent's width that the row takes.
  TUNING(float, ratioFromWdith, 1)

 public:
  /// Makes that tab the one chosen last.
  Event<EScreenNames> OnClickAction;

  TabButton* PrevButton() const { return _prevButton; }
  void AdjustTabBarSize();

 private:
  void OnCreated() override;
  void OnEnabled() override;

  std::map<EScreenNames, TabButton*> _tabButtons;
  TabButton* _prevButton = nullptr;
};

/// Slides a marker to the tab of the sub screen that is open.
class TabController : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Node, activeButton)
  /// The class of each tab's screen, in the order of `buttonsPositions`.
  SETTING(QStringList, childrenButtons)
  PARTS(Node, buttonsPositions)

 public:
  /// Unless a tab was tapped, the marker jumps. An unknown name is a `std::out_of_range`.
  void ChangeTab(const std::string& buttonName, bool tabButtonFired);
};

}  // namespace marma
