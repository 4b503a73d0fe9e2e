/*
 * Trades the footer's tab bar and back bar for one another. The leaving bar slides to the hidden
 * offset and is switched off, and only then does the arriving bar slide in. Both directions run
 * through SwapBars and share one task handle.
 */
#include "shell/navigation/UIOverlay.h"

#include "platform/tween/Tween.h"
#include "shell/navigation/UIManager.h"

namespace marma {

void UISubScreenBackBar::OnCreated() {
  _backButton->Clicked.Subscribe(*this, [] {
    if (UIManager* navigator = UIManager::Instance()) navigator->BackFromSubScreen();
  });
}

void UIOverlay::TransitionToBackBar() {
  if (const UINavigationBarButton* tab = _navigationBar->PreviousButton()) {
    SetBackButtonData(tab->SelectedIcon().Shown(), tab->ButtonText().Text());
  }
  _swap.Cancel();
  _swap = SwapBars(*_navigationBar, *_backBar);
}

void UIOverlay::TransitionToNavigationBar() {
  _swap.Cancel();
  _swap = SwapBars(*_backBar, *_navigationBar);
}

void UIOverlay::SetBackButtonData(const Picture& picture, std::string_view text) {
  _backBar->BackButton().SetIcon(picture);
  _backBar->ButtonText().SetText(text);
}

// A bar on its way out takes no taps: a second tap on "back" would go back twice.
Task<> UIOverlay::SwapBars(Node& leaving, Node& arriving) {
  // ShowAndMove doesn't wait for its tween, so a move from an earlier swap can outlast that swap's
  // task and would fight this one over the same y.
  Tween::KillAll(leaving);
  Tween::KillAll(arriving);
  leaving.setEnabled(false);
  arriving.setEnabled(true);
  if (leaving.IsActive()) co_await MoveAndSetActive(leaving, _initialYOffset);
  // A bar caught half way out is still active and turns round where it is, say at -100; an
  // inactive one starts from the hidden offset.
  ShowAndMove(arriving, 0, arriving.IsActive() ? arriving.LocalPosition().y : _initialYOffset);
}

Task<> UIOverlay::MoveAndSetActive(Node& target, float yOffset) {
  co_await Tween::LocalMoveY(target, yOffset).For(Seconds(_transitionDuration));
  target.SetActive(false);
}

void UIOverlay::ShowAndMove(Node& target, float finalY, float fromY) {
  target.SetActive(true);
  Tween::LocalMoveY(target, finalY).From(fromY).For(Seconds(_transitionDuration));
}

}  // namespace marma
