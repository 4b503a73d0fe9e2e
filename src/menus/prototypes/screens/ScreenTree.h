#pragma once

#include "menus/prototypes/screens/TreePanels.h"
#include "platform/core/Event.h"

namespace marma {

/// What the scene "Home" tells the screen tree about itself.
class UIHomeRefs : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  PARTS(UIPanelBase, panels)
  SETTING(QString, currentScreen)
  TUNING(bool, isNavigating, false)
  /// Its children are the root screens.
  PART(Node, screensParent)
};

/// The navigator that came before `UIManager`. It knows the path from a root screen down to every screen, and changes
/// screen by closing one path and opening another as far as they differ.
namespace ScreenManager {

/// The class names of the new and the old root screen.
Event<const std::string&, const std::string&>& OnChangeScreen();

/// For as long as the owner lives, the tree is built whenever `Actions::OnSceneChanged` names "Home".
void WatchScenes(const Lifetime& owner);
void RefrencesFilling(const std::string& sceneName);

/// A screen that is not in the tree is logged, and changes nothing.
void ChangeScreen(EScreenNames screenName);
void ChangeSubScreen(EScreenNames subScreenName, bool withAnimation);
void UpdateNavigationState(bool isNavigating);

/// A panel that is open already stays open.
void HandleChangePanel(EPanelNames panel);
void HandleClosePanel(EPanelNames panel);

// Where the deck screen keeps its tiles, the cards of one set, and the collection.
Node& GetSetsParent();
Node& GetSetCardsContainer(int id);
Node& GetCollectionParent();

}  // namespace ScreenManager
}  // namespace marma
