/*
 * Declares the keyword tile and the panel that holds several of them around one large card. The
 * panel's parent node doubles as its open state, so no separate flag has to be kept in step.
 */
#pragma once

#include "matchview/cards/UIBehaviourBase.h"
#include "platform/core/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace marma {

struct EffectsActionIconDetails;

/// Explains one of a card's keywords.
class Description : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(DescriptionBase)
  PART(PictureView, descriptionImage)
  PART(Label, keyword)
  PART(Label, meaning)

 public:
  using Node::Node;

  void UpdatedDescription(const EffectsActionIconDetails& details);
};

/// Shows a pressed board card large, with its keywords.
class CardPanel : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CardPanelBase)
  PART(Node, cardPanelParent)
  PART(Node, scaledPanel)
  PART(UIActionCardBehaviour, card)
  PARTS(Description, descriptionsList)
  PART(Button, closeButton)

 public:
  using Node::Node;

  bool IsOpen() const { return _cardPanelParent->IsActive(); }
  void UpdateVisuals(int cardId);
  Task<> OpenPanel();
  Task<> ClosePanel();
  void CloseCardPanel() { Spawn(ClosePanel()); }

 private:
  void OnEnabled() override;
  void CardPressHandler(int cardId);

  Seconds _panelTime{};
  Seconds _tileTime{};
  // Tiles used by the current card. UpdateVisuals sets it, and OpenPanel reads it to switch off
  // the rest.
  qsizetype _numberOfDescriptors = 0;
  // Kept as a member so that ClosePanel can stop it.
  Sequence _opening;
};

}  // namespace marma
