// The host's side of a player object: what the rules call. PlayerSteps.cpp is the receiving side.
#include "netmatch/players/PlayerNetworkObjectBase.h"

#include <algorithm>

#include "netmatch/players/RangeChecks.h"
#include "platform/core/Log.h"

namespace marma {

// Opens the slot, then looks once a frame until Offer has filled it. There is no time limit:
// without a reply the caller goes on waiting. Two waits on one slot at the same time would both
// end with the same reply, so a request has to be finished before the next of its kind.
Task<InputResult> ReplySlot::Expect() {
  _open = true;
  // An earlier answer would otherwise still be here and end the new wait at once.
  _reply.reset();
  while (!_reply) co_await NextFrame();
  co_return *_reply;
}

// Takes one reply for each Expect. The slot closes before the value is stored, so a repeated
// reply, or one that nobody asked for, fails the check and leaves the stored value alone.
void ReplySlot::Offer(InputResult reply) {
  RequireValid(_open, "Nothing was asked.");
  _open = false;
  _reply = reply;
}

// Derived classes supply the ids of these four calls, the ones that wait for a reply. Each id is
// tied here to the handler that runs when the call arrives.
PlayerNetworkObjectBase::PlayerNetworkObjectBase(const SpawnInfo& spawn, RequestIds requestIds)
    : _network(*this, spawn),
      ChooseCardClientRpc(Command(requestIds.chooseCard, &Self::OnChooseCard)),
      ChooseCardFromChoicesClientRpc(Command(requestIds.chooseCardFromChoices, &Self::OnChooseCardFromChoices)),
      ChooseFromChoicesClientRpc(Command(requestIds.chooseFromChoices, &Self::OnChooseFromChoices)),
      ShowQuestionAndGetAnswerClientRpc(Command(requestIds.showQuestion, &Self::OnShowQuestion)) {}

// The handler keeps a reference to the slot, so the slot must live as long as the handler does. No
// time is set in the result; answers to questions go through OnAnswer for that reason.
std::function<void(ClientId, int)> PlayerNetworkObjectBase::Fills(ReplySlot& slot) {
  return [&slot](ClientId, int value) { slot.Offer({value}); };
}

// A time above kMaxSeconds is cut down to it and the answer still counts; a shorter one passes
// unchanged.
void PlayerNetworkObjectBase::OnAnswer(ClientId, int answer, float time) {
  // The time is passed on to both views, so it has to be one that they accept.
  _selectedQuestionAnswer.Offer({answer, std::min<float>(time, RangeChecks::kMaxSeconds)});
}

// Sends and returns without waiting for a screen to show anything. The calls from here to TossCoin
// name no receiver, unlike the later ones that go through To.
void PlayerNetworkObjectBase::CreateDeck(const Cards& deck) {
  CreateDeckClientRpc(deck);
}

void PlayerNetworkObjectBase::DiscardFromHand(const ClassCounts& graveyard, const Cards& cardIds) {
  DiscardFromHandClientRpc(graveyard, cardIds);
}

// Throwing keeps the rules from carrying on as though the discard had been shown.
void PlayerNetworkObjectBase::DiscardFromDeck(const ClassCounts&, const Cards&) {
  throw std::logic_error("DiscardFromDeck is not implemented: the match protocol has no such call.");
}

void PlayerNetworkObjectBase::DiscardFromField(const ClassCounts& graveyard, const Cards& cardIds,
                                               const std::vector<int>& fields, bool ignoreQueue) {
  DiscardFromFieldClientRpc(graveyard, cardIds, fields, ignoreQueue);
}

void PlayerNetworkObjectBase::DrawCard(const AddCardsToHandRequest& request, bool ignoreQueue) {
  DrawCardClientRpc(request, ignoreQueue);
}

// Takes the same request type as DrawCard, TakeCard and CopyCard, but throws before anything is
// sent.
void PlayerNetworkObjectBase::RecoverCard(const AddCardsToHandRequest&) {
  throw std::logic_error("RecoverCard is not implemented: the match protocol has no such call.");
}

void PlayerNetworkObjectBase::TakeCard(const AddCardsToHandRequest& request) {
  TakeCardClientRpc(request);
}

void PlayerNetworkObjectBase::CopyCard(const AddCardsToHandRequest& request) {
  CopyCardClientRpc(request);
}

void PlayerNetworkObjectBase::ReturnFromHand(const Cards& cardsToReturn) {
  ReturnFromHandClientRpc(cardsToReturn);
}

void PlayerNetworkObjectBase::SummonCard(int cardId, bool faceUp, int field) {
  SummonCardClientRpc(cardId, faceUp, field);
}

void PlayerNetworkObjectBase::MoveCard(const MoveCardRequest& request) {
  MoveCardClientRpc(request);
}

void PlayerNetworkObjectBase::ActivateCard(const ActivateCardRequest& request) {
  ActivateCardClientRpc(request);
}

void PlayerNetworkObjectBase::AnswerQuestion(int answerPlayerId, int answer, float answerDeltaTime) {
  AnswerQuestionClientRpc(answerPlayerId, answer, answerDeltaTime);
}

void PlayerNetworkObjectBase::TossCoin(bool head) {
  TossCoinClientRpc(head);
}

// Goes to the one client that ScreenClientId names. Another device learns nothing from this call,
// and the same holds for the calls below that use To.
void PlayerNetworkObjectBase::ShowQuestionResult(int winnerId, bool isVar) {
  ShowQuestionResultClientRpc.To(ScreenClientId(), winnerId, isVar);
}

void PlayerNetworkObjectBase::StartNewTurn(int roundNumber) {
  StartNewTurnClientRpc.To(ScreenClientId(), roundNumber);
}

void PlayerNetworkObjectBase::ShowAndUpdateScore(const ShowAndUpdateScoreRequest& request) {
  Log::Debug("Client Rpc Called [{0}]", ScreenClientId());
  ShowAndUpdateScoreClientRpc.To(ScreenClientId(), request);
}

// The final result crosses as JSON text and the turn results as a typed list, so the receiving
// handler has to parse the first argument alone.
void PlayerNetworkObjectBase::ShowMatchResults(const EndMatchResult& endMatchResult,
                                               const std::vector<MatchTurnResult>& results) {
  ShowMatchResultsClientRpc.To(ScreenClientId(), ToJson(endMatchResult), results);
}

void PlayerNetworkObjectBase::RevealCard(const PerPlayer<int>& cardIds, const PerPlayer<int>& fields) {
  RevealCardClientRpc.To(ScreenClientId(), cardIds, fields);
}

// Each slot opens before its request leaves, because the host's own player may reply inside the send.

Task<InputResult> PlayerNetworkObjectBase::ChooseCardFromHand(ChooseCardFromHandRequest request, bool ignoreQueue) {
  // Expect is called but not yet awaited. Awaiting it on this line would wait for the answer to a
  // request that has not been sent. If the host's own player replies during the send, the slot is
  // already open and the await below finds the value there.
  const auto reply = _selectedCard.Expect();
  ChooseCardClientRpc(request, ignoreQueue);
  const InputResult chosen = co_await reply;
  // A played card shows itself on the other screen when it lands; a turn ended without one has to be told, or that
  // player's countdown runs on there until the next thing the turn shows.
  if (!request.CanPlay(chosen.result)) NoCardPlayedClientRpc();
  co_return chosen;
}

// The request is taken by value because the coroutine outlives the call, and a reference could
// dangle by the time it resumes.
Task<InputResult> PlayerNetworkObjectBase::ChooseCardFromChoices(ChooseCardFromChoicesRequest request,
                                                                 bool ignoreQueue) {
  const auto reply = _selectedCardFromChoice.Expect();
  ChooseCardFromChoicesClientRpc(request, ignoreQueue);
  co_return co_await reply;
}

// This kind of request has a slot of its own, so a reply to a card request cannot end this wait by
// mistake.
Task<InputResult> PlayerNetworkObjectBase::ChooseFromChoices(eChoiceType choiceType, std::vector<int> choices,
                                                             bool ignoreQueue) {
  const auto reply = _selectedChoice.Expect();
  ChooseFromChoicesClientRpc(choiceType, choices, ignoreQueue);
  co_return co_await reply;
}

// Of the four requests, this is the one whose result carries a time, filled in by OnAnswer after
// the cap.
Task<InputResult> PlayerNetworkObjectBase::ShowQuestionAndGetAnswer(ShowQuestionRequest request, bool ignoreQueue) {
  const auto reply = _selectedQuestionAnswer.Expect();
  ShowQuestionAndGetAnswerClientRpc(request, ignoreQueue);
  co_return co_await reply;
}

}  // namespace marma
