#include "matchview/PlayerWorldViewRefs.h"

#include "matchview/MatchWorldView.h"
#include "platform/core/Random.h"
#include "rules/CardsSosList.h"

namespace marma {
namespace {

constexpr float kDeckCardSpacing = 0.02f;
constexpr Vec3 kEdgeOn{0, -90, 0};
/// A playable card hops once, this far up its own face: a swell would cover the words of the cards beside it.
constexpr float kPlayableHop = 0.35f;
constexpr Seconds kPlayableHopTime = 600ms;

GameActionCardBehaviour* AnyOf(const CardViews& cards) {
  return cards.empty() ? nullptr : cards[Random::Shared().Range(0, static_cast<int>(cards.size()))];
}

// Turns a failed search into an exception, so the moves can return references.
GameActionCardBehaviour& Expect(GameActionCardBehaviour* card) {
  if (!card) throw std::out_of_range("Card Not Found.");
  return *card;
}

// The lists hold no null, so a null card erases nothing and then throws, leaving the list as it
// was. The view itself is not destroyed, and the caller must place it.
GameActionCardBehaviour& Remove(CardViews& cards, GameActionCardBehaviour* card) {
  std::erase(cards, card);
  return Expect(card);
}

}  // namespace

// The path is worked out once and does not follow the graveyard later. If it stands at x = -10 now
// and will rest at 0, the points lie at 1 and -2, either side of that rest.
void PlayerWorldViewRefs::OnCreated() {
  _cardBackSprite = MasterManagerSO::cardsSOsList().defaultCardBack;
  // The graveyard is still off stage, ten units left of where it will rest.
  _discardPathPoints = {GraveYardPosition() + Vec3{11, 0, 0}, GraveYardPosition() + Vec3{8, 0, 0}};
}

GameActionCardBehaviour* PlayerWorldViewRefs::GetCardFromDeck(int cardId) const {
  return MatchWorldView::SearchCard(cardId, _deckCards);
}

GameActionCardBehaviour& PlayerWorldViewRefs::GetRandomHandCard() const {
  return Expect(AnyOf(_handCards));
}

HandCurve PlayerWorldViewRefs::HandControlPoints() const {
  return {_handControlPoints[0]->Position(), _handControlPoints[1]->Position(), _handControlPoints[2]->Position()};
}

void PlayerWorldViewRefs::SetStadiumSprites(const Picture& playgroundSprite, const Picture& deckSprite,
                                            const Picture& graveyardSprite) {
  // An empty playground picture leaves the present one in place; the other two are set even when
  // empty.
  if (!playgroundSprite.empty()) _playground->SetPicture(playgroundSprite);
  _deckContainer->SetPicture(deckSprite);
  _graveyard->SetPicture(graveyardSprite);
}

// The new view is in no list yet and has no face; the caller sees to both.
GameActionCardBehaviour& PlayerWorldViewRefs::CreateCard(WorldNode& parent, Vec3 position, Vec3 rotation) const {
  GameActionCardBehaviour& card = GameActionCardBehaviour::Create(parent);
  card.SetPosition(position);
  card.SetRotation(rotation);
  card.SetCardBack(_cardBackSprite);
  return card;
}

void PlayerWorldViewRefs::Identify(GameActionCardBehaviour& card, int cardId) const {
  card.Init(MasterManagerSO::GetActionCardSo(cardId));
  // Set again because the view may have been made before the player's own card back was known.
  card.SetCardBack(_cardBackSprite);
}

// Each card lies a little further along x than the one before: offsets 0, 0.02, 0.04 and so on.
void PlayerWorldViewRefs::CreateDeckCard() {
  _deckCards.push_back(
      &CreateCard(Deck(), DeckPosition() + Vec3{_deckIncrementAmount, 0, 0}, MatchAnimations::kInDeck));
  _deckIncrementAmount += kDeckCardSpacing;
}

GameActionCardBehaviour& PlayerWorldViewRefs::DrawCard(int cardId, bool isMainPlayer) {
  // The last in the list is the top of the deck. With no view left, one is made on the spot, so a
  // draw does not fail here.
  GameActionCardBehaviour& card = _deckCards.empty() ? CreateCard(Deck(), DeckPosition(), MatchAnimations::kInDeck)
                                                     : Remove(_deckCards, _deckCards.back());
  // The opponent's card stays blank, so its id is not shown.
  if (isMainPlayer) Identify(card, cardId);
  AddCardToHand(card);
  return card;
}

void PlayerWorldViewRefs::SummonCard(GameActionCardBehaviour& card, int cardId, int fieldIndex) {
  if (cardId >= 0) Identify(card, cardId);
  std::erase(_handCards, &card);
  _fieldController->SetField(card, fieldIndex);
}

GameActionCardBehaviour& PlayerWorldViewRefs::DiscardCardFromHandOrDeck(int cardId, bool fromDeck, bool isMainPlayer) {
  GameActionCardBehaviour* chosen = nullptr;
  if (fromDeck) {
    // Even the own deck is blank, but for cards that went back into it.
    chosen = isMainPlayer ? GetCardFromDeck(cardId) : nullptr;
    if (!chosen) chosen = AnyOf(_deckCards);
  } else {
    // The loop runs to the end, so the last match wins. For an own hand of 5, 7, 5 and id 5 that
    // is the third card; on the opponent's side it is the last card, whatever the id.
    for (GameActionCardBehaviour* card : _handCards) {
      if (!isMainPlayer || card->Is(cardId)) chosen = card;
    }
  }
  // `chosen` is still null if the deck is empty or the hand has no match, and then this throws
  // before a card is changed.
  GameActionCardBehaviour& card = Remove(fromDeck ? _deckCards : _handCards, chosen);
  Identify(card, cardId);
  card.SetParent(this);
  return card;
}

// Null means either that the slot was empty or that it held another card, which has left the slot
// by then.
GameActionCardBehaviour* PlayerWorldViewRefs::TryDiscardFromField(int cardId, int fieldIndex) {
  GameActionCardBehaviour* card = _fieldController->DiscardCard(fieldIndex);
  if (!card) return nullptr;
  card->SetParent(this);
  return card->Is(cardId) ? card : nullptr;
}

GameActionCardBehaviour& PlayerWorldViewRefs::RecoverCard(int cardId) {
  // The graveyard is no secret, and the card comes back face up on either side.
  GameActionCardBehaviour& card = CreateCard(*_handTransform, GraveYardPosition(), kEdgeOn);
  Identify(card, cardId);
  // Added directly, as `CreateCard` has already set the hand as parent and the card back.
  _handCards.push_back(&card);
  return card;
}

void PlayerWorldViewRefs::AddCardToHand(GameActionCardBehaviour& card) {
  _handCards.push_back(&card);
  card.SetParent(_handTransform);
  // A card taken from the other board still wears that player's back.
  card.SetCardBack(_cardBackSprite);
}

GameActionCardBehaviour& PlayerWorldViewRefs::RemoveFromHand(int cardId, bool isMainPlayer) {
  return Remove(_handCards, isMainPlayer ? MatchWorldView::SearchCard(cardId, _handCards) : AnyOf(_handCards));
}

// The view leaves this hand and joins no other list here. It is identified on both sides, since a
// blank one must now show which card was taken.
GameActionCardBehaviour& PlayerWorldViewRefs::TakeCardFromMe(int cardId, bool isMainPlayer) {
  GameActionCardBehaviour& card = RemoveFromHand(cardId, isMainPlayer);
  card.ClearShaderAndStopDragging();
  Identify(card, cardId);
  return card;
}

GameActionCardBehaviour& PlayerWorldViewRefs::ReturnFromHandToDeck(int cardId, bool isMainPlayer) {
  GameActionCardBehaviour& card = RemoveFromHand(cardId, isMainPlayer);
  card.SetParent(_deckTransform);
  // Goes on top, so the next `DrawCard` takes it. An own card keeps its face, which is how
  // `GetCardFromDeck` can find it.
  _deckCards.push_back(&card);
  return card;
}

// Matches by id, so two copies of a card in hand both light up from one input.
void PlayerWorldViewRefs::LightenCards(std::span<const CardInput> cardsInput) {
  for (const CardInput& input : cardsInput) {
    for (GameActionCardBehaviour* card : _handCards) {
      if (!card->Is(input.cardId)) continue;
      card->UpdateShader(input.cardPlayState);
      if (!input.IsPlayable()) continue;
      // The hop goes to the card's look, so that it cannot undo the move of a card that is played meanwhile.
      Node& look = card->Look();
      // Ends a hop still running before the position is read. Otherwise a second call at 0.2 up
      // would take that as the resting place, and the card would stay raised.
      Tween::CompleteAll(look);
      Tween::LocalJump(look, look.LocalPosition(), kPlayableHop).For(kPlayableHopTime);
    }
  }
}

void PlayerWorldViewRefs::SwitchOfCards() {
  for (GameActionCardBehaviour* card : _handCards) card->ClearShaderAndStopDragging();
}

void PlayerWorldViewRefs::EnablePressing(bool cardPress) {
  for (GameActionCardBehaviour* card : _handCards) card->Interactable().EnablePressing = cardPress;
  for (GameActionCardBehaviour* card : _fieldController->FieldCardsList())
    card->Interactable().EnablePressing = cardPress;
}

void PlayerWorldViewRefs::EnableDragging(bool handDrag) {
  for (GameActionCardBehaviour* card : _handCards) card->Interactable().EnableDrag = handDrag;
}

void PlayerWorldViewRefs::EnableMyCards(bool handDrag, bool isMainPlayer) {
  EnableDragging(handDrag && isMainPlayer);
  // Cards on the field are never left draggable by this, whatever `handDrag` says.
  for (GameActionCardBehaviour* card : _fieldController->FieldCardsList()) card->Interactable().EnableDrag = false;
}

}  // namespace marma
