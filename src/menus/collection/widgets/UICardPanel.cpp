/*
 * Opens the panel variant that fits a requested type, fills it with a card and sets up the button
 * beside it. The variant opened last is remembered, so the next call can close it before it opens
 * another. Filling and showing are separate steps: showing navigates to the panel by its own node
 * name.
 */
#include "menus/collection/widgets/UICardPanel.h"

#include <algorithm>

#include "rules/CardsSosList.h"
#include "shell/navigation/UIManager.h"

namespace marma {

void PanelVariant::InitAndOpen(const CardSO& card, eItemType type) {
  _card->Init(card, {}, type);
  SetActive(true);
}

void DetailedCardPanel::OnCreated() {
  for (Description* tile : _keyWordsParent->FindAll<Description>()) {
    // A tile is tied to its keyword by node name alone, and value() throws on a name that is no
    // keyword.
    const auto keyword = ParseEnum<eEffectsActionIcon>(tile->Name()).value();
    tile->UpdatedDescription(MasterManagerSO::cardsSOsList().effectsActionIcons.at(keyword));
    _keywordsDict.emplace(keyword, tile);
  }
}

void DetailedCardPanel::InitAndOpen(const CardSO& card, eItemType type) {
  PanelVariant::InitAndOpen(card, type);
  const ActionCardSO& shown = dynamic_cast<UIActionCardBehaviour&>(*_card).GetActionCard();
  for (const eEffectsActionIcon keyword : shown.iconsEnums) _keywordsDict.at(keyword)->SetActive(true);
}

void DetailedCardPanel::Close() {
  // Tiles lit for one card stay lit until they are cleared here; otherwise the next card would
  // show them too.
  for (const auto& [keyword, tile] : _keywordsDict) tile->SetActive(false);
  PanelVariant::Close();
}

void RewardCardPanel::InitAndOpen(const CardSO& card, eItemType type) {
  PanelVariant::InitAndOpen(card, type);
  // An entrance still running from an earlier reward would fight the new one over the scale.
  Tween::KillAll(*_card);
  Tween::Scale(*_card, 1).From(0).For(1s).Eased(Ease::OutBack);
  RewardShown.Raise();
}

void UICardPanel::InitPanel(const CardSO& card, eItemType type, ePanelType panelType) {
  OpenSuitablePanel(card, type, panelType);
  _addToDeckButton->SetActive(false);
}

void UICardPanel::InitPanel(const CardSO& card, eItemType type, ePanelType panelType, std::string_view buttonText,
                            std::function<void()> onClick, bool isArabic) {
  OpenSuitablePanel(card, type, panelType);
  InitButtonText(isArabic, buttonText);
  _addToDeckButton->SetActive(true);
  _addToDeckButton->SetOnClick(*this, std::move(onClick));
}

void UICardPanel::Show() {
  UIManager::Instance()->NavigateTo(Name());
}

void UICardPanel::ShowReward(const CardSO& card, eItemType type, ePanelType panelType) {
  const auto close = [] { UIManager::Instance()->ExitPanel(); };
  InitPanel(card, type, panelType, "تجميع", close, true);
  Show();
}

void UICardPanel::OpenSuitablePanel(const CardSO& card, eItemType type, ePanelType panelType) {
  const auto variant = std::ranges::find(_cardPanels, panelType, &PanelVariant::PanelType);
  if (variant == _cardPanels.end()) return;
  // Closing comes before opening because both may be the same variant: the other way round, it
  // would end up hidden.
  if (_previousPanel) _previousPanel->Close();
  _previousPanel = *variant;
  _previousPanel->InitAndOpen(card, type);
}

void UICardPanel::InitButtonText(bool isArabic, std::string_view text) {
  (isArabic ? _rtlButtonText : _tmpButtonText)->SetText(text);
  _rtlButtonText->SetActive(isArabic);
  _tmpButtonText->SetActive(!isArabic);
}

}  // namespace marma
