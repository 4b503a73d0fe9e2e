/*
 * Plays card actions on the two players' boards, from dealing the deck to clearing the field at
 * the end. Handlers that get several cards work through them one by one, waiting for each
 * animation before the next card. They share `SortHand` to put a hand in order, and
 * `DiscardOneFromHand` for cards that find no room. Many calls are told whether the player is the
 * main one, since the opponent's cards are handled differently. Requests and lists are taken by
 * value, so that they last across the waits.
 */
#include "matchview/MatchWorldView.h"

// The steps that move cards. Each changes a board first, and then lets the animations catch up with it.
namespace marma {
namespace {

// The cards kept are the first of the request: with three to add and two kept, indexes 0 and 1
// stay and index 2 is discarded.
bool FoundHandFull(const AddCardsToHandRequest& request, std::size_t index) {
  return index >= request.CardsKept().size();
}

}  // namespace

Task<> MatchWorldView::SortHand(int playerId) {
  return Animations().SortHandAnimation(GetPlayerRefs(playerId), IsMainPlayer(playerId));
}

void MatchWorldView::ShowGraveyard(int playerId, ClassCounts graveyard) {
  // Only the main player's counts are shown; the opponent's are dropped.
  if (IsMainPlayer(playerId)) _worldRefs->GraveyardView().Set(graveyard);
}

Task<> MatchWorldView::CreateDeckHandlerHandler(int playerId, std::vector<int> deck) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  co_await Animations().AnimateDeckGraveYard(board);
  // Only the number of cards counts here, not their ids. The delays for 40 cards add up to 1.2
  // seconds.
  for (std::size_t dealt = 0; dealt < deck.size(); ++dealt) {
    board.CreateDeckCard();
    co_await Delay(30ms);
  }
  co_await NextFrame();
}

Task<> MatchWorldView::DrawCardHandler(int playerId, AddCardsToHandRequest request) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  const bool isOwn = IsMainPlayer(playerId);
  // A count rather than a flag, so that draws may overlap; the scope exit lowers it even when a
  // step throws.
  if (isOwn) ++_ownDrawsRunning;
  const ScopeExit ended([this, isOwn] {
    if (isOwn) --_ownDrawsRunning;
  });
  for (std::size_t i = 0; i < request.cardsToAdd.size(); ++i) {
    const int cardId = request.cardsToAdd[i];
    co_await Animations().DrawCard(board.DrawCard(cardId, IsMainPlayer(playerId)), board, IsMainPlayer(playerId));
    // A card without room is still drawn in full view, and only then discarded.
    if (FoundHandFull(request, i)) {
      HandLimitReached.Raise();
      co_await DiscardOneFromHand(playerId, request.graveyard, cardId);
    } else {
      co_await SortHand(playerId);
    }
    co_await Delay(200ms);
  }
}

Task<> MatchWorldView::SummonCardHandler(int playerId, int cardId, bool faceUp, int field) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  if (IsMainPlayer(playerId)) {
    // The host has the last word: if it played another card than the one dropped, that one leaves the hand.
    GameActionCardBehaviour* card = _selectedCard.Get();
    // The selected card may be another one, or have left the hand since, so both are checked
    // before it is used.
    if (!card || !card->Is(cardId) || std::ranges::count(board.HandCards(), card) == 0) {
      card = SearchCard(cardId, board.HandCards());
    }
    if (!card) throw std::out_of_range(fmt::format("Card Not Found. Card Id {0}", cardId));
    // The main player's card is animated before the board is changed; the opponent's branch does
    // it the other way round.
    co_await Animations().SummonCardAnimation(*card, board, faceUp, field);
    board.SummonCard(*card, kNone, field);
  } else {
    // A random card of the opponent's hand stands for the played one, and the board is given the
    // id to go with it.
    GameActionCardBehaviour& card = board.GetRandomHandCard();
    board.SummonCard(card, cardId, field);
    co_await Animations().SummonCardAnimation(card, board, faceUp, field);
  }
  co_await SortHand(playerId);
}

Task<> MatchWorldView::MoveCardHandler(int playerId, MoveCardRequest request) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  // Looked up before the transfer, while it is still in its old field.
  GameActionCardBehaviour& card = board.FieldController().CardAt(request.currentField);
  board.FieldController().TransferCard(card, request.currentField, request.newField);
  co_await Animations().MoveCard(card, board, request.newField);
}

Task<> MatchWorldView::RevealCardHandler(int playerId, int mainCardId, int /*cardProperField*/) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  GameActionCardBehaviour& card = board.FieldController().CardAt(kPlayedSlot);
  if (!IsMainPlayer(playerId)) {
    // The opponent's card must get its identity before it is turned over; the main player's card
    // needs no such step.
    board.Identify(card, mainCardId);
    card.Interactable().SetEnabled(true);
  }
  co_await Animations().Reveal(card);
}

Task<> MatchWorldView::ActivateCardHandler(int playerId, ActivateCardRequest request) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  GameActionCardBehaviour& card = board.FieldController().CardAt(request.field);
  co_await Animations().ActivateCard(card, board, request.field);
  if (request.dissolve) co_await Animations().DissolveCard(card);
  // The ball leaves from the activated card, whose position is read even after it has dissolved.
  if (request.containsBall) co_await MoveBallTrail(playerId, request.playerMatchItem, card.Position());
}

Task<> MatchWorldView::DiscardOneFromHand(int playerId, ClassCounts graveyard, int cardId) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  GameActionCardBehaviour& card = board.DiscardCardFromHandOrDeck(cardId, false, IsMainPlayer(playerId));
  co_await Animations().DiscardFromHand(card, board, IsMainPlayer(playerId));
  // The view changes once the animation is over. The counts are set, not added: discarding several
  // cards shows the same counts after each.
  ShowGraveyard(playerId, graveyard);
}

Task<> MatchWorldView::DiscardFromHandHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds) {
  for (const int cardId : cardIds) co_await DiscardOneFromHand(playerId, graveyard, cardId);
}

Task<> MatchWorldView::DiscardFromDeckHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  for (const int cardId : cardIds) {
    co_await Animations().DiscardFromDeck(board.DiscardCardFromHandOrDeck(cardId, true, IsMainPlayer(playerId)), board);
    ShowGraveyard(playerId, graveyard);
  }
}

Task<> MatchWorldView::DiscardFromFieldHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds,
                                               std::vector<int> fields) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  for (std::size_t i = 0; i < cardIds.size(); ++i) {
    // Each id is paired with the field at the same index; too few fields throw. A null card is
    // skipped, and the graveyard view with it.
    GameActionCardBehaviour* card = board.TryDiscardFromField(cardIds[i], fields.at(i));
    if (!card) continue;
    co_await Animations().DiscardFromField(*card, board);
    ShowGraveyard(playerId, graveyard);
  }
}

Task<> MatchWorldView::RecoverCardHandler(int playerId, std::vector<int> cardsToRecover) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  for (const int cardId : cardsToRecover) {
    co_await Animations().RecoverCard(board.RecoverCard(cardId), board, IsMainPlayer(playerId));
  }
}

Task<> MatchWorldView::TakeCardHandler(int playerId, AddCardsToHandRequest request) {
  const int victim = OtherPlayer(playerId);
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  for (std::size_t i = 0; i < request.cardsToAdd.size(); ++i) {
    const int cardId = request.cardsToAdd[i];
    GameActionCardBehaviour& card = GetPlayerRefs(victim).TakeCardFromMe(cardId, IsMainPlayer(victim));
    board.AddCardToHand(card);
    co_await Animations().SwitchCardFromTo(card, board);
    co_await Delay(800ms);
    // Unlike in `DrawCardHandler`, the hands are sorted after a discard too, because the victim's
    // has lost a card in any case.
    if (FoundHandFull(request, i)) co_await DiscardOneFromHand(playerId, request.graveyard, cardId);
    co_await WhenAll(SortHand(playerId), SortHand(victim));
  }
}

Task<> MatchWorldView::CopyCardHandler(int playerId, AddCardsToHandRequest request) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  for (std::size_t i = 0; i < request.cardsToAdd.size(); ++i) {
    const int cardId = request.cardsToAdd[i];
    // No hand loses a card here: the copy comes from the choices handler.
    GameActionCardBehaviour& copy = _worldRefs->ChoicesHandler().CopyCard(cardId);
    board.AddCardToHand(copy);
    if (FoundHandFull(request, i)) {
      co_await DiscardOneFromHand(playerId, request.graveyard, cardId);
    } else {
      co_await SortHand(playerId);
    }
  }
}

Task<> MatchWorldView::ReturnFromHandler(int playerId, std::vector<int> cardsToReturn) {
  PlayerWorldViewRefs& board = GetPlayerRefs(playerId);
  for (const int cardId : cardsToReturn) {
    GameActionCardBehaviour& card = board.ReturnFromHandToDeck(cardId, IsMainPlayer(playerId));
    co_await Animations().ReturnFromHandToDeck(card, board, IsMainPlayer(playerId));
  }
}

Task<> MatchWorldView::TossCoinHandler(bool head) {
  CoinAnimation& coin = _worldRefs->Coin();
  coin.SetActive(true);
  FlipCoin.Raise();
  co_await coin.FlipCoin(head);
  co_await Delay(1s);
  coin.SetActive(false);
}

Task<> MatchWorldView::MoveBallTrail(int playerId, PlayerMatchItem playerMatchItem, Vec3 cardPosition) {
  // The item's owner decides the side of the target, and may be another player than the one whose
  // trail it is.
  const Vec3 target = _worldRefs->GetPlayerItem(IsMainPlayer(playerMatchItem.playerId), playerMatchItem);
  return _worldRefs->BallTrailController().MoveTrail(playerId, IsMainPlayer(playerId), cardPosition, target);
}

Task<> MatchWorldView::ClearFieldHandler() {
  if (IsFieldCleared()) co_return;
  // Resolved before the first wait, so that a second call during the animation finds the field
  // already cleared.
  _fieldCleared.Resolve();
  AllowTouches(false, false);
  co_await _worldRefs->AnimateEndMatch();
  for (PlayerWorldViewRefs* board : _worldRefs->Players()) board->SetActive(false);
  _worldRefs->ChoicesHandler().SetActive(false);
  _worldRefs->QuestionUI().SetActive(false);
  _worldRefs->MatchUIManager().GetScoreBoardUI().SetActive(false);
}

}  // namespace marma
