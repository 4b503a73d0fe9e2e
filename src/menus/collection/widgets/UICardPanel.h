#pragma once

#include <map>

#include "matchview/cards/CardPanel.h"
#include "shell/navigation/UIContainers.h"

namespace marma {

MARMA_ENUM(ePanelType, ActionPanel, ActionRewardPanel, CosmeticPanel, CosmeticRewardPanel, PackPanel);

/// One way for the card panel to show an item.
class PanelVariant : public Node {
  Q_OBJECT
  QML_ELEMENT
  /// The name of an `ePanelType`.
  SETTING(QString, panelType)

 public:
  using Node::Node;

  ePanelType PanelType() const { return ParseEnum<ePanelType>(FromQt(_panelType)).value(); }
  virtual void InitAndOpen(const CardSO& card, eItemType type);
  virtual void Close() { SetActive(false); }

 protected:
  PART(UIBehaviourBase, card)
};

/// An action card with its keywords explained.
class DetailedCardPanel : public PanelVariant {
  Q_OBJECT
  QML_ELEMENT
  /// Holds a `Description` named for each keyword.
  PART(Node, keyWordsParent)

 public:
  using PanelVariant::PanelVariant;

  void InitAndOpen(const CardSO& card, eItemType type) override;
  void Close() override;

 private:
  void OnCreated() override;

  std::map<eEffectsActionIcon, Description*> _keywordsDict;
};

/// An item that the player has just gained.
class RewardCardPanel : public PanelVariant {
  Q_OBJECT
  QML_NAMED_ELEMENT(RewardCardPanelBase)

 public:
  static inline Event<> RewardShown;

  using PanelVariant::PanelVariant;

  void InitAndOpen(const CardSO& card, eItemType type) override;
};

/// Shows one item large, and may offer one thing to do with it. Fill it with `InitPanel`, then `Show` it.
class UICardPanel : public UIPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(UICardPanelBase)
  PARTS(PanelVariant, cardPanels)
  PART(Button, addToDeckButton)
  PART(Label, rtlButtonText)
  PART(Label, tmpButtonText)

 public:
  /// Without a button.
  void InitPanel(const CardSO& card, eItemType type, ePanelType panelType);
  /// A text that is not Arabic is a price, and may hold its currency's picture.
  void InitPanel(const CardSO& card, eItemType type, ePanelType panelType, std::string_view buttonText,
                 std::function<void()> onClick, bool isArabic);
  void Show();
  /// Shows an item that was just bought or made, with a button that closes the panel.
  void ShowReward(const CardSO& card, eItemType type, ePanelType panelType);

 private:
  void OpenSuitablePanel(const CardSO& card, eItemType type, ePanelType panelType);
  void InitButtonText(bool isArabic, std::string_view text);

  PanelVariant* _previousPanel = nullptr;
};

}  // namespace marma
