#pragma once

#include <span>

#include "matchview/animations/FieldController.h"
#include "matchview/animations/SortingHand.h"
#include "matchview/cards/GameActionCardBehaviour.h"
#include "matchview/question/ActionsTimer.h"

namespace marma {

/// One player's side of the board: which card views lie where. It moves nothing on the screen; the animations do.
///
/// The opponent's hidden cards are blank, so on that side any of them stands for the card that a command names.
class PlayerWorldViewRefs : public WorldNode {
  Q_OBJECT
  QML_ELEMENT
  PART(WorldNode, deckTransform)
  PART(WorldNode, graveYardTransform)
  PART(WorldNode, handTransform)
  PARTS(WorldNode, handControlPoints)
  PART(WorldNode, drawPausePosition)
  PART(WorldNode, preDiscardTransform)
  PART(PictureView, deckContainer)
  PART(PictureView, graveyard)
  PART(PictureView, playground)
  PART(marma::FieldController, fieldController)
  PART(ActionsTimer, actionTimer)

 public:
  using WorldNode::WorldNode;

  /// Bottom first.
  const CardViews& DeckCards() const { return _deckCards; }
  /// In the order they arrived.
  const CardViews& HandCards() const { return _handCards; }
  marma::FieldController& FieldController() const { return *_fieldController; }
  ITimer& ActionTimer() const { return *_actionTimer; }
  GameActionCardBehaviour* GetCardOnField(int fieldIndex) const { return _fieldController->GetCardOnField(fieldIndex); }
  /// Null if the deck has no such card, or has not shown it.
  GameActionCardBehaviour* GetCardFromDeck(int cardId) const;
  GameActionCardBehaviour& GetRandomHandCard() const;

  // Places.
  WorldNode& Deck() const { return *_deckTransform; }
  WorldNode& GraveYardTransform() const { return *_graveYardTransform; }
  Vec3 DeckPosition() const { return _deckTransform->Position(); }
  Vec3 GraveYardPosition() const { return _graveYardTransform->Position(); }
  Vec3 PauseDrawPos() const { return _drawPausePosition->Position(); }
  Vec3 PreDiscardPosition() const { return _preDiscardTransform->Position(); }
  Vec3 FieldPosition() const { return _fieldController->Position(); }
  Vec3 GetFieldPosition(int fieldIndex) const { return _fieldController->GetFieldPosition(fieldIndex); }
  HandCurve HandControlPoints() const;
  /// Over the graveyard and off the screen.
  const std::vector<Vec3>& DiscardPathPoints() const { return _discardPathPoints; }

  // Cosmetics.
  void SetStadiumSprites(const Picture& playgroundSprite, const Picture& deckSprite, const Picture& graveyardSprite);
  const Picture& CardBackSprite() const { return _cardBackSprite; }
  void SetCardBackSprite(const Picture& picture) { _cardBackSprite = picture; }

  // Moves. Asking for a card that is not there is a `std::out_of_range`.
  void CreateDeckCard();
  GameActionCardBehaviour& DrawCard(int cardId, bool isMainPlayer);
  /// With `kNone` the card keeps the face it has.
  void SummonCard(GameActionCardBehaviour& card, int cardId, int fieldIndex);
  GameActionCardBehaviour& DiscardCardFromHandOrDeck(int cardId, bool fromDeck, bool isMainPlayer);
  /// Empties the slot whatever it holds, and gives its card if that is the one named.
  GameActionCardBehaviour* TryDiscardFromField(int cardId, int fieldIndex);
  GameActionCardBehaviour& RecoverCard(int cardId);
  void AddCardToHand(GameActionCardBehaviour& card);
  GameActionCardBehaviour& TakeCardFromMe(int cardId, bool isMainPlayer);
  GameActionCardBehaviour& ReturnFromHandToDeck(int cardId, bool isMainPlayer);
  /// Turns a blank card into the named one.
  void Identify(GameActionCardBehaviour& card, int cardId) const;

  // What may be touched.
  void LightenCards(std::span<const CardInput> cardsInput);
  void SwitchOfCards();
  void EnablePressing(bool cardPress);
  void EnableDragging(bool handDrag);
  void EnableMyCards(bool handDrag, bool isMainPlayer);

 private:
  void OnCreated() override;
  GameActionCardBehaviour& CreateCard(WorldNode& parent, Vec3 position, Vec3 rotation) const;
  GameActionCardBehaviour& RemoveFromHand(int cardId, bool isMainPlayer);

  CardViews _deckCards;
  CardViews _handCards;
  float _deckIncrementAmount = 0;
  Picture _cardBackSprite;
  std::vector<Vec3> _discardPathPoints;
};

}  // namespace marma
