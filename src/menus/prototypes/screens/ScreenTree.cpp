/*
 * Keeps, for the scene "Home", the path from a root down to each screen, and navigates by
 * comparing two such paths. RefrencesFilling builds the tree when the scene arrives, and the other
 * functions work on it through CurrentTree. Screens report through UpdateNavigationState whether
 * they are animating; until that is over, ChangeScreen and ChangeSubScreen do nothing.
 */
#include "menus/prototypes/screens/ScreenTree.h"

#include "foundation/Actions.h"
#include "menus/prototypes/screens/DecksScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/NodeExtensions.h"
#include "platform/scene/Stage.h"

namespace marma::ScreenManager {
namespace {

using ScreenPath = std::vector<UIScreenBase*>;

/// Its pointers are good for as long as `refs` is, which lies in the same scene.
struct ScreenTree {
  Weak<UIHomeRefs> refs;
  std::map<EScreenNames, UIScreenBase*> screens;
  std::map<EScreenNames, ScreenPath> paths;
  std::map<EPanelNames, UIPanelBase*> panels;
  EScreenNames currentScreen = EScreenNames::Nothing;
  UIPanelBase* currentPanel = nullptr;
  bool isNavigating = false;

  // The path is passed by value, so that each sibling extends its own copy of the way down to
  // their parent.
  void Place(UIScreenBase& screen, ScreenPath path) {
    if (!screens.emplace(screen.ScreenName(), &screen).second) {
      throw std::invalid_argument(fmt::format("Two screens are named {0}.", screen.ScreenName()));
    }
    path.push_back(&screen);
    const ScreenPath subScreens = screen.SubScreens();
    for (UIScreenBase* subScreen : subScreens) Place(*subScreen, path);
    // A parent's path ends in its last sub-screen. If A holds B and C, the paths are A: A, C; B:
    // A, B; C: A, C. Going from A to B closes C and opens B, while going from A to C only changes
    // the current name.
    if (!subScreens.empty()) path.push_back(subScreens.back());
    paths[screen.ScreenName()] = std::move(path);
  }

  std::string Describe() const {
    std::string line;
    for (const auto& [name, path] : paths) {
      line += fmt::format("{0} : ", name);
      for (const UIScreenBase* screen : path) line += screen->ClassName() + ',';
    }
    return line;
  }
};

struct TreeEvents {
  Event<const std::string&, const std::string&> changeScreen;
};

/// Empty before "Home" is loaded, and again once it has gone.
ScreenTree& CurrentTree() {
  auto& tree = PerRun<ScreenTree>();
  // The raw pointers in the maps die with the scene, so the whole tree is dropped once `refs` has
  // expired.
  if (!tree.refs) tree = {};
  return tree;
}

DecksScreen& Decks() {
  // Throws if the tree has no such screen, or if it is of another class.
  return dynamic_cast<DecksScreen&>(*CurrentTree().screens.at(EScreenNames::Decks));
}

}  // namespace

Event<const std::string&, const std::string&>& OnChangeScreen() {
  return PerRun<TreeEvents>().changeScreen;
}

void WatchScenes(const Lifetime& owner) {
  Actions::OnSceneChanged.Subscribe(owner, RefrencesFilling);
}

void RefrencesFilling(const std::string& sceneName) {
  if (sceneName != "Home") return;
  auto& refs = ExtensionMethods::FindDeepChild<UIHomeRefs>(Stage::Current().Root(), {}, true);

  // Built aside and moved in at the end, so a duplicate name that throws in Place leaves the
  // current tree untouched.
  ScreenTree tree;
  tree.refs = &refs;
  tree.currentScreen = KeyNamed<EScreenNames>(refs._currentScreen);
  tree.isNavigating = refs._isNavigating;
  for (UIPanelBase* panel : refs._panels) tree.panels[panel->PanelName()] = panel;
  for (UIScreenBase* root : ScreensUnder(*refs._screensParent)) tree.Place(*root, {});

  Log::Info("{0}", tree.Describe());
  CurrentTree() = std::move(tree);
}

void ChangeScreen(EScreenNames screenName) {
  ScreenTree& tree = CurrentTree();
  if (screenName == tree.currentScreen || tree.isNavigating) return;
  if (!tree.paths.contains(screenName)) return Log::Warning("The screen tree has no screen {0}.", screenName);

  const ScreenPath& newPath = tree.paths.at(screenName);
  // The scene's own starting screen must be in the tree, or this throws at the first change.
  const ScreenPath& oldPath = tree.paths.at(tree.currentScreen);
  // From Collection, Decks to Collection, Cosmetics the paths part at index 1, so Collection stays
  // open and only the tabs change.
  const auto [firstNew, firstOld] = std::ranges::mismatch(newPath, oldPath);

  if (tree.currentPanel) tree.currentPanel->ClosePanel();
  // Closes from the innermost screen outwards, then opens from the outermost inwards.
  for (auto screen = oldPath.end(); screen != firstOld;) (*--screen)->CloseScreen(true);
  for (auto screen = firstNew; screen != newPath.end(); ++screen) (*screen)->OpenScreen(true, UpdateNavigationState);
  // Parting at the very first entry means that the root itself has changed. Listeners run before
  // `currentScreen` is updated.
  if (firstNew == newPath.begin()) OnChangeScreen().Raise(newPath.front()->ClassName(), oldPath.front()->ClassName());
  tree.currentScreen = screenName;
}

void ChangeSubScreen(EScreenNames subScreenName, bool withAnimation) {
  const ScreenTree& tree = CurrentTree();
  if (!tree.isNavigating) tree.screens.at(tree.currentScreen)->GoToSubScreen(subScreenName, withAnimation);
}

void UpdateNavigationState(bool isNavigating) {
  CurrentTree().isNavigating = isNavigating;
}

void HandleChangePanel(EPanelNames panel) {
  ScreenTree& tree = CurrentTree();
  tree.currentPanel = tree.panels.at(panel);
  tree.currentPanel->OpenPanel();
}

void HandleClosePanel(EPanelNames panel) {
  ScreenTree& tree = CurrentTree();
  tree.panels.at(panel)->ClosePanel();
  tree.currentPanel = nullptr;
}

Node& GetSetsParent() {
  return Decks().SetsParent();
}

Node& GetSetCardsContainer(int id) {
  return Decks().SetCardsContainer(id);
}

Node& GetCollectionParent() {
  return Decks().CollectionParent();
}

}  // namespace marma::ScreenManager
