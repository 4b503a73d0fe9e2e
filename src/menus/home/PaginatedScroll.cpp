/*
 * Turns the end of a drag or a switched-on toggle into a page index, announces it, and slides the
 * scroll view to that page's position. The analytics part listens while enabled, keeps the highest
 * index it has heard, and sends it when disabled.
 */
#include "menus/home/PaginatedScroll.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameServicesManager.h"
#include "platform/tween/Tween.h"
#include "shell/navigation/InfoButtonUI.h"

namespace marma {

void PaginatedScrollController::OnCreated() {
  _pagesToggles = FindAll<Toggle>();
  // The step between pages: with five pages it is 1 / 4 = 0.25, so page 3 sits at 0.75.
  _pagesDelta = 1 / static_cast<float>(_scrollView->Content().Children().size() - 1);

  _scrollView->DragBegan.Subscribe(*this, &PaginatedScrollController::OnBeginDrag);
  _scrollView->DragEnded.Subscribe(*this, &PaginatedScrollController::OnEndDrag);
  for (int page = 0; page < std::ssize(_pagesToggles); ++page) {
    _pagesToggles[page]->ValueChanged.Subscribe(*this, [this, page](bool isOn) {
      if (isOn) SelectPage(page);
    });
  }
}

void PaginatedScrollController::OnBeginDrag() {
  Tween::KillAll(*_scrollView);
  _dragStartValue = _scrollView->HorizontalPosition();
}

void PaginatedScrollController::OnEndDrag() {
  const float value = _scrollView->HorizontalPosition();
  // With a step of 0.25 and the default inertia, a drag from 0.25 to 0.30 gives 1.2 + 0.4 = 1.6,
  // which rounds to page 2; one back to 0.20 gives 0.8 - 0.4 = 0.4, page 0.
  const float target = value / _pagesDelta + (value >= _dragStartValue ? _inertiaValue : -_inertiaValue);
  SelectPage(std::clamp(static_cast<int>(std::lrint(target)), 0, static_cast<int>(_pagesToggles.size()) - 1));
}

void PaginatedScrollController::SelectPage(int page) {
  PageSelected.Raise(page);
  // Notifying here would call SelectPage again through the toggle's own handler.
  _pagesToggles[page]->SetOnWithoutNotify(true);

  const float position = std::min(_pagesDelta * static_cast<float>(page), 1.f);
  Tween::KillAll(*_scrollView);
  Tween::Property(*_scrollView, &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, position)
      .For(300ms);
}

void PaginatedScrollAnalytics::OnEnabled() {
  // Asked before the panel is marked below, or a first opening would look like a repeat.
  _isKeySaved = InfoButtonUI::WasOpened(FromQt(_panelId));
  if (!_isKeySaved) InfoButtonUI::MarkOpened(FromQt(_panelId));
  _paginatedScrollController->PageSelected.Subscribe(
      WhileEnabled(), [this](int page) { _maxPageIndex = std::max(_maxPageIndex, page); });
}

void PaginatedScrollAnalytics::OnDisabled() {
  GameServicesManager::SendAnalyticsEvent(
      "InfoPanelFirstOpen", {{"panelId", FromQt(_panelId)}, {"FirstOpen", !_isKeySaved}, {"PageIndex", _maxPageIndex}});
}

}  // namespace marma
