#pragma once

#include "matchview/PlayerWorldViewRefs.h"
#include "matchview/animations/SortingHand.h"

namespace marma {

/// Every movement of a card on the board, and so the pace of a match. Each completes when the card has come to rest.
class MatchAnimations : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(SortingHand, handSorter)

 public:
  using Card = GameActionCardBehaviour;
  using Board = PlayerWorldViewRefs;

  /// How far outside the screen the decks and graveyards wait.
  static constexpr float kOffStage = 10;
  /// Cards stand in their box, nearly edge on.
  static constexpr Vec3 kInDeck{0, -100, 0};

  static inline Event<> CardBurned;
  static inline Event<> CardDraw;
  static inline Event<> CardTrashed;
  static inline Event<> CardReveal;
  static inline Event<> CardRelease;
  static inline Event<> CardDissolve;

  using Node::Node;

  Task<> AnimateDeckGraveYard(Board& playerRefs);
  Task<> SortHandAnimation(Board& playerView, bool isMainPlayer);

  // Into the hand and back.
  Task<> DrawCard(Card& card, Board& playerView, bool isMainPlayer);
  Task<> RecoverCard(Card& card, Board& playerView, bool isMainPlayer);
  Task<> ReturnFromHandToDeck(Card& card, Board& playerView, bool isMainPlayer);
  Task<> SwitchCardFromTo(Card& card, Board& toPlayer);
  Task<> TakeCardAnimation(Card& card, Board& playerView, Board& stolenPlayerView, bool isMainPlayer);

  // On the field.
  Task<> SummonCardAnimation(Card& card, Board& playerView, bool faceUp, int fieldIndex);
  Task<> MoveCard(Card& card, Board& playerView, int fieldIndex);
  Task<> Reveal(Card& card);
  Task<> ActivateCard(Card& card, Board& playerView, int fieldIndex);
  Task<> DeactivateCard(Card& card);
  /// Burns the pattern away, to show that the card's effect is spent.
  Task<> DissolveCard(Card& card);
  /// Lifts a card that changes the score, and sets it back.
  Task<> AnimateEffictiveCard(Card& card);
  Task<> EndAnimateEffictiveCard(Card& card);

  // To the graveyard.
  Task<> DiscardFromHand(Card& card, Board& playerView, bool isMainPlayer);
  Task<> DiscardFromDeck(Card& card, Board& playerView);
  Task<> DiscardFromField(Card& card, Board& playerView);
  Task<> KillCard(Card& card, Board& playerView);

  static void AnimateToPosAndRot(Node& node, Vec3 position, Vec3 rotation);
  static void ReturnCardToPool(Card& card) { card.SetActive(false); }

 private:
  void OnCreated() override;
  Seconds AtMatchSpeed(Seconds time) const { return time * _animationSpeed; }
  Task<> Burn(Card& card);

  float _animationSpeed = 1;
};

}  // namespace marma
