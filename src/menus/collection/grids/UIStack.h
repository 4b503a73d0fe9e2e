#pragma once

#include "economy/records/InventoryItemData.h"
#include "matchview/cards/UIBehaviourBase.h"
#include "platform/ui/Selectable.h"

namespace marma {

/// One item in a grid, with the copies that the player owns. A screen borrows copies from it and gives them back.
class UIStack : public Selectable {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  /// A tap on any stack.
  static inline Event<UIStack&> CardSelected;

  using Selectable::Selectable;

  /// For an item that the player owns.
  void Init(const CardSO& card, const PlayerItemData& item, eItemType type);
  /// For one that they lack.
  void Init(const CardSO& card, const std::string& itemId, eItemType type);

  const std::string& ItemId() const { return _itemId; }
  bool IsOwned() const { return _playerItemData.has_value(); }
  bool IsLocked() const { return _isLocked; }
  int OwnedCount() const { return IsOwned() ? _playerItemData->count : 0; }
  /// The copies that are still there to take.
  int CurrentCount() const { return _currentCount; }
  int TakenCount() const { return OwnedCount() - _currentCount; }
  const CardSO& CardSo() const { return _cardBehaviour->GetCardDetails(); }
  eItemType Type() const { return _cardBehaviour->Type(); }
  const marma::CardVisual& CardVisual() const { return _cardBehaviour->Visual(); }

  /// Takes a copy if there is one, even from a locked stack.
  bool TryRemoveItem();
  bool ReturnItem(const std::string& itemId);

 protected:
  PART(UIBehaviourBase, cardBehaviour)
  PART(Node, cardCount)
  PART(Label, cardCountText)

  virtual bool CanShow(const CardSO&) const { return true; }
  virtual void SetLocked(bool locked) { _isLocked = locked; }
  /// Gives the stack the look that its counts call for.
  virtual void CheckState() {}
  /// Shows how many copies are owned, if that is more than one.
  void InitVisuals();

  std::optional<PlayerItemData> _playerItemData;

 private:
  void OnTapped() override { CardSelected.Raise(*this); }
  void Show(const CardSO& card, const std::string& itemId, std::optional<PlayerItemData> item, eItemType type);

  std::string _itemId;
  int _currentCount = 0;
  bool _isLocked = false;
};

/// A stack that marks itself while copies are out, and locks when no more may be taken.
class CardStack : public UIStack {
  Q_OBJECT
  QML_ANONYMOUS
  PART(Node, usedCard)
  PART(Node, cardLock)

 public:
  using UIStack::UIStack;

  void SetLimit(int limit) { _maxLimit = limit; }
  int MaxLimit() const { return _maxLimit; }
  int UsageLimit() const { return std::min(OwnedCount(), _maxLimit); }

  /// Until `UnlockStack`, or until a copy comes or goes.
  void LockStack() { UnOwnedState(); }
  void UnlockStack() { CheckState(); }

 protected:
  PART(Node, dimmedImage)

  virtual void UsedState();
  void ShowTakenOfOwned();

 private:
  void CheckState() override;
  void UnOwnedState();
  void UnUsedState();

  int _maxLimit = 0;
};

/// The copies of an action card or of its blueprint.
class ActionCardStack : public CardStack {
  Q_OBJECT
  QML_NAMED_ELEMENT(ActionCardStackBase)

 public:
  using CardStack::CardStack;

 private:
  bool CanShow(const CardSO& card) const override;
  void SetLocked(bool locked) override;
  void UsedState() override;
};

/// The copies of an avatar, ball, stadium part, emote or card back.
class CosmeticCardStack : public CardStack {
  Q_OBJECT
  QML_NAMED_ELEMENT(CosmeticCardStackBase)

 public:
  using CardStack::CardStack;

 private:
  bool CanShow(const CardSO& card) const override;
  void UsedState() override;
};

/// The unopened packs of one kind.
class PackStack : public UIStack {
  Q_OBJECT
  QML_NAMED_ELEMENT(PackStackBase)
  PART(Label, packName)

 public:
  using UIStack::UIStack;

  /// The pack's definition id. A stack of packs has no item id, since each pack has its own.
  const std::string& GetInventoryItemId() const { return _playerItemData.value().inventoryItemId; }

 private:
  void CheckState() override { _packName->SetText(CardSo().name); }
};

/// A base for views of one single item instance.
class UICardBase : public Node {
 public:
  using Node::Node;

  void Init(const PlayersInventoryItem& item) {
    _itemDataInventoryData = {{item.playersInventoryItemId, item.inventoryItemId}, 1};
  }

 protected:
  PlayerItemData _itemDataInventoryData;
};

}  // namespace marma
