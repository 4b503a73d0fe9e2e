#pragma once

#include <stdexcept>
#include <string>

#include "rules/CardSO.h"

namespace marma {

/// What every card view does with its catalogue record: keep it, find its frame, and show both.
template <class Record>
class CardBehaviourBase {
 public:
  /// The record is the catalogue's own, and outlives the view.
  void Init(const Record& cardDetail, std::string playerItemId = {}) {
    _cardDetails = &cardDetail;
    _playerItemId = std::move(playerItemId);
    _visual = SolveCardVisual();
    InitVisuals();
  }

  /// False for a card that this device has only seen from behind.
  bool HasRecord() const { return _cardDetails != nullptr; }
  const Record& GetCardDetails() const {
    if (!_cardDetails) throw std::logic_error("The card is blank.");
    return *_cardDetails;
  }
  const CardVisual& Visual() const { return _visual; }
  const std::string& PlayerItemId() const { return _playerItemId; }

 protected:
  ~CardBehaviourBase() = default;

  virtual CardVisual SolveCardVisual() const = 0;
  virtual void InitVisuals() = 0;

 private:
  const Record* _cardDetails = nullptr;
  CardVisual _visual;
  std::string _playerItemId;
};

/// A view of a card that can be played.
class ActionCardBehaviourBase : public CardBehaviourBase<ActionCardSO> {
 public:
  int CardID() const { return GetCardDetails().cardID; }
  CardClass GetClass() const { return GetCardDetails().cardClass; }

 protected:
  ~ActionCardBehaviourBase() = default;

  CardVisual SolveCardVisual() const override;
};

}  // namespace marma
