/*
 * Shows the page that belongs to the chosen tab and closes the one before it. Tabs and pages are
 * matched by position, so both must be in the same order.
 */
#include "menus/collection/widgets/TabsController.h"

#include "platform/tween/Tween.h"

namespace marma {

Task<> TabContent::Open(NavigationArgs) {
  SetActive(true);
  co_return;
}

Task<> TabContent::Close(NavigationArgs) {
  SetActive(false);
  co_return;
}

void TabToggle::InitTab() {
  _activeFace->SetActive(_transition != eToggleTranstion::Scale);
}

void TabToggle::AnimateToggle(bool isOn) {
  constexpr float kGrown = 1.2f;
  if (_transition != eToggleTranstion::Scale) return;
  Tween::Scale(*_inActiveFace, isOn ? kGrown : 1).From(isOn ? 1 : kGrown).For(100ms);
}

void TabsController::OnStarted() {
  // All tabs are off and then subscribed before the first is set on, so that this last step is a
  // change that opens the first page.
  _tabsToggleGroup->SetAllTogglesOff();
  const std::vector<TabToggle*> tabs = _tabsToggleGroup->FindAll<TabToggle>();
  for (qsizetype index = 0; TabToggle * tab : tabs) {
    tab->InitTab();
    tab->ValueChanged.Subscribe(*this, [this, tab, index](bool isOn) { Spawn(OnTabChanged(tab, index, isOn)); });
    ++index;
  }
  tabs.at(0)->SetOn(true);
}

Task<> TabsController::OnTabChanged(TabToggle* tab, qsizetype index, bool isOn) {
  // The tab grows only once its page is open; one switched off shrinks without waiting.
  if (isOn) co_await SwitchContent(index);
  tab->AnimateToggle(isOn);
}

Task<> TabsController::SwitchContent(qsizetype index) {
  TabContent* page = _contents.at(index);
  if (_currentTabContent) co_await _currentTabContent->Close({});
  co_await page->Open({});
  _currentTabContent = page;
}

}  // namespace marma
