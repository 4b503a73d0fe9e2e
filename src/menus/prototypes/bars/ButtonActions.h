#pragma once

#include "menus/prototypes/screens/ScreenNames.h"
#include "platform/scene/Node.h"

// Each of these, as a child of a button, gives that button something to do:
//
//   Button { text: "..."; NavigationButton { screenName: "Shop" } }
namespace marma {

class ButtonAction : public Node {
  Q_OBJECT
  QML_ANONYMOUS

 private:
  void OnCreated() override;
  virtual void Perform() = 0;
};

/// Goes to a screen of the screen tree.
class NavigationButton : public ButtonAction {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, screenName)

 public:
  EScreenNames ScreenName() const { return KeyNamed<EScreenNames>(_screenName); }

 private:
  void Perform() override;
};

/// The same, as one of a `TabManager`'s tabs.
class TabButton : public NavigationButton {
  Q_OBJECT
  QML_ELEMENT
};

class PanelOpenerButton : public ButtonAction {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, panelName)

  void Perform() override;
};

class PanelCloserButton : public ButtonAction {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, panelName)

  void Perform() override;
};

/// Opens the avatar screen of the game's own navigator.
class AvatarNavigationButton : public ButtonAction {
  Q_OBJECT
  QML_ELEMENT

  void Perform() override;
};

/// Opens a link outside the game.
class SocialItem : public ButtonAction {
  Q_OBJECT
  QML_ELEMENT
  SETTING(QString, link)

  void Perform() override;
};

}  // namespace marma
