/*
 * Keeps bars and tabs in step with the screen that is shown. NavBar listens to the tree's screen
 * changes and finds its buttons by screen class, while BottomBar reacts to an event raised by its
 * own buttons and finds them by enum value. Both fade the old and new buttons and then restack the
 * play button. TabManager remembers the tab chosen last, and TabController moves a marker to a
 * tab's position.
 */
#include "menus/prototypes/bars/TreeBars.h"

#include "menus/prototypes/screens/ScreenTree.h"
#include "platform/core/Log.h"

namespace marma {
namespace {

// Returns the first button whose `keyOf` equals `key`, or null, which lets callers pass over a
// screen that has no button in the bar.
template <class BarButtonType, class Key>
BarButtonType* ButtonWith(Node& bar, const Key& key, auto keyOf) {
  const auto buttons = bar.FindAll<BarButtonType>();
  const auto found = std::ranges::find(buttons, key, keyOf);
  return found == buttons.end() ? nullptr : *found;
}

/// The play button lies on top when it is chosen, and otherwise just above the lowest button.
void StackPlayButton(BarButton* play, bool chosen) {
  if (!play) throw std::out_of_range("The bar has no play button.");
  chosen ? play->SetAsLastSibling() : play->SetSiblingIndex(1);
}

}  // namespace

void BarButton::OpeningSequence() {
  FadeLooks(1);
  SetAsLastSibling();
}

// The two looks get complementary opacities: 1 ends at 1 and 0, 0 ends at 0 and 1.
void BarButton::FadeLooks(float active) {
  Sequence(*this)
      .Append(Tween::Fade(*_activeLook, active).For(300ms))
      .Join(Tween::Fade(*_nonActiveLook, 1 - active).For(300ms));
}

void NavBarButton::OnCreated() {
  Clicked.Subscribe(*this, [this] { ScreenManager::ChangeScreen(ScreenName()); });
}

void NavBar::OnEnabled() {
  ScreenManager::OnChangeScreen().Subscribe(WhileEnabled(), std::bind_front(&NavBar::HandleChangeScreen, this));
}

NavBarButton* NavBar::ButtonOf(const std::string& screenClass) {
  return ButtonWith<NavBarButton>(*this, screenClass, &NavBarButton::ScreenClass);
}

void NavBar::HandleChangeScreen(const std::string& newScreenName, const std::string& prevScreenName) {
  if (NavBarButton* previous = ButtonOf(prevScreenName)) previous->ClosingSequence();
  if (NavBarButton* chosen = ButtonOf(newScreenName)) chosen->OpeningSequence();
  // Stacking comes last because OpeningSequence reorders the siblings: with play at index 1,
  // raising the button at index 0 would drop play to 0.
  StackPlayButton(ButtonOf("PlayScreen"), newScreenName == "PlayScreen");
}

void BottomButton::OnCreated() {
  // Needs a BottomBar among the button's parents, looked up at each click.
  Clicked.Subscribe(*this, [this] { FindInParents<BottomBar>()->OnBottomBarTriggered.Raise(ScreenName()); });
}

BottomButton* BottomBar::ButtonOf(EScreenNames screenName) {
  return ButtonWith<BottomButton>(*this, screenName, &BottomButton::ScreenName);
}

void BottomBar::HandleBottomBar(EScreenNames screenName) {
  if (BottomButton* chosen = ButtonOf(screenName)) chosen->OpeningSequence();
  // The stored name starts as Play, so a first press on another button closes the play button.
  if (BottomButton* previous = ButtonOf(std::exchange(_prevButtonName, screenName))) previous->ClosingSequence();
  StackPlayButton(ButtonOf(EScreenNames::Play), screenName == EScreenNames::Play);
}

void BottomBar::HandleChangeScreen(EScreenNames screenName) {
  Log::Info("{0}", screenName);
}

// Closes the button remembered from the last call, but does not open the new one. This memory is
// separate from `_prevButtonName`.
void BottomBar::HandleChangeContent(BottomButton& button) {
  if (_prevButton) _prevButton->ClosingSequence();
  _prevButton = &button;
}

void TabManager::OnCreated() {
  // The first tab found counts as chosen until OnClickAction is raised.
  _prevButton = Find<TabButton>();
  for (TabButton* tab : FindAll<TabButton>()) _tabButtons.emplace(tab->ScreenName(), tab);
}

void TabManager::OnEnabled() {
  OnClickAction.Subscribe(WhileEnabled(), [this](EScreenNames name) { _prevButton = _tabButtons.at(name); });
}

void TabManager::AdjustTabBarSize() {
  // With a parent 1080 wide, a ratio of 1 and 4 tabs, each cell is 270 wide.
  SetCellSize({Parent()->Size().x * _ratioFromWdith / static_cast<float>(Children().size()), _tabHeight});
}

void TabController::ChangeTab(const std::string& buttonName, bool tabButtonFired) {
  // An unknown name gives index -1, and value() answers an index outside the list with null, so
  // the check below covers both a missing name and a missing position.
  const Node* tab = _buttonsPositions.value(_childrenButtons.indexOf(ToQt(buttonName)));
  if (!tab) throw std::out_of_range("There is no tab for " + buttonName);

  // A slide still under way would otherwise keep moving the marker after a jump.
  Tween::KillAll(*_activeButton);
  if (tabButtonFired) {
    Tween::MoveX(*_activeButton, tab->Position().x).For(400ms);
  } else {
    _activeButton->SetPosition({tab->Position().x, _activeButton->Position().y, 0});
  }
}

}  // namespace marma
