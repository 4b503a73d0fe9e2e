#pragma once

#include "matchview/cards/CardBehaviourBase.h"
#include "matchview/cards/CardFace.h"

// The views that show catalogue items in the interface.
namespace marma {

/// An item of some kind, as the collection and the panels show it.
class UIBehaviourBase : public Node, public CardBehaviourBase<CardSO> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A base of the item views.")

 public:
  using Node::Node;

  void Init(const CardSO& cardDetail, std::string playerItemId, eItemType type);
  eItemType Type() const { return _type; }

 private:
  eItemType _type = eItemType::ELSE;
};

/// An item in a card's frame.
class UICardBehaviourBase : public UIBehaviourBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A base of the card views.")

 public:
  using UIBehaviourBase::UIBehaviourBase;

 protected:
  PART(CardFace, face)
};

/// An action card or its blueprint. Any other record is a `std::out_of_range`.
class UIActionCardBehaviour : public UICardBehaviourBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(UIActionCardBehaviourBase)
  PART(Node, dimmedImage)
  PART(Node, blueprintLayer)
  /// For a card that only decorates a screen: the one it shows from the start.
  TUNING(int, cardId, -1)

 public:
  using UICardBehaviourBase::UICardBehaviourBase;

  const ActionCardSO& GetActionCard() const;
  void CardDimming(bool dimm) { _dimmedImage->SetActive(dimm); }

 private:
  void OnCreated() override;
  CardVisual SolveCardVisual() const override;
  void InitVisuals() override;
};

/// An avatar, ball, stadium part, emote or card back.
class CosmeticCardBehaviour : public UICardBehaviourBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(CosmeticCardBehaviourBase)

 public:
  using UICardBehaviourBase::UICardBehaviourBase;

 private:
  CardVisual SolveCardVisual() const override;
  void InitVisuals() override { _face->ShowCosmetic(GetCardDetails(), Visual(), Type()); }
};

/// A pack, which needs no frame.
class UIPack : public UIBehaviourBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(UIPackBase)
  PART(PictureView, portrait)

 public:
  using UIBehaviourBase::UIBehaviourBase;

 private:
  CardVisual SolveCardVisual() const override { return {}; }
  void InitVisuals() override { _portrait->SetPicture(GetCardDetails().portrait); }
};

}  // namespace marma
