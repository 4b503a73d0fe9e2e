/*
 * Pairs tabs with pages by index, hides every page at the start and then shows the current one,
 * whose tab cannot be pressed while its page is open.
 */
#include "menus/prototypes/bars/TabsManager.h"

#include "platform/core/Log.h"

namespace marma {

void TabsManager::OnStarted() {
  _tabButtons = Children().at(0)->FindAll<TabButtonUI>();
  _tabContents = Children().at(1)->Children();
  // Every later step uses one index for both lists, so a mismatch stops here, before any handler
  // is attached or page hidden.
  if (_tabButtons.size() != _tabContents.size()) {
    return Log::Error("!!Number of <b>[Buttons]</b> is not the same as <b>[Contents]</b> ({0} buttons & {1} Contents)",
                      _tabButtons.size(), _tabContents.size());
  }

  for (std::size_t i = 0; i < _tabButtons.size(); ++i) {
    const TabButtonUI& tab = *_tabButtons[i];
    tab.LockImage().SetActive(tab.IsLocked());
    tab.TabButton().SetInteractable(!tab.IsLocked());
    tab.TabButton().SetOnClick(*this, [this, i] { OnTabButtonClicked(i); });
    _tabContents[i]->SetActive(false);
  }
  ShowTab(_current, true);
}

void TabsManager::OnTabButtonClicked(std::size_t index) {
  if (index == _current) return;
  // The exchange stores the new index and yields the old: going from tab 0 to 2 hides page 0, then
  // shows page 2.
  ShowTab(std::exchange(_current, index), false);
  ShowTab(index, true);
}

void TabsManager::ShowTab(std::size_t index, bool shown) {
  _tabContents.at(index)->SetActive(shown);
  _tabButtons.at(index)->TabButton().SetInteractable(!shown);
}

}  // namespace marma
