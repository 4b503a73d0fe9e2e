// The receiving side of a player object: each call is checked and becomes a step of the view.
#include <cmath>

#include "netmatch/players/PlayerNetworkObjectBase.h"
#include "netmatch/players/RangeChecks.h"
#include "platform/core/Log.h"

namespace marma {
namespace {

/// A match takes a few hundred; a host that sends without end must not fill the view's queue.
constexpr int kMaxSteps = 2000;

}  // namespace

// Throws while `_view` is still null, so a command that arrives before `SetView` is refused. The
// pointer is not owned here: the view must stay alive while queued steps can still run.
IMatchViewBehaviour& PlayerNetworkObjectBase::View() const {
  RequireValid(_view, "The match has not been announced.");
  return *_view;
}

void PlayerNetworkObjectBase::Note(std::string_view what, int who) {
  Log::Debug("{0} {1} - {2:.3f}", what, who, NetworkManager::Get().ServerTime());
}

// The receiving methods hand over their steps here after their checks, so a refused call adds
// nothing to the queue or the count. The count only rises: it limits the steps over this object's
// life, not those waiting at one moment. With 1999 counted one more is taken, and the next throws.
void PlayerNetworkObjectBase::Enqueue(IMatchViewBehaviour::Step step, bool ignoreQueue) {
  RequireValid(_stepCount < kMaxSteps, "The match has too many steps.");
  ++_stepCount;
  ignoreQueue ? View().AddPriorityTask(std::move(step)) : View().AddTask(std::move(step));
}

void PlayerNetworkObjectBase::OnCreateDeck(Cards deck) {
  RangeChecks::Cards(deck);
  Note("Enqueuing CreateDeck Task", PlayerId());
  // The lambda copies the arguments, because the step may run after this method has returned and
  // its parameters are gone. `this` is captured as a pointer, so the object must outlive its
  // queued steps. The view and the player id are read when the step runs.
  Enqueue([=, this] { return View().CreateDeckHandlerHandler(PlayerId(), deck); });
}

void PlayerNetworkObjectBase::OnDiscardFromHand(ClassCounts graveyard, Cards cardIds) {
  RangeChecks::Graveyard(graveyard);
  RangeChecks::Cards(cardIds);
  Enqueue([=, this] { return View().DiscardFromHandHandler(PlayerId(), graveyard, cardIds); });
}

void PlayerNetworkObjectBase::OnDiscardFromField(ClassCounts graveyard, Cards cardIds, std::vector<int> fields,
                                                 bool ignoreQueue) {
  RangeChecks::Graveyard(graveyard);
  RangeChecks::Cards(cardIds);
  // The lengths must agree: three cards with two slots are refused, while two empty lists pass.
  RequireValid(fields.size() == cardIds.size(), "Each card needs its slot.");
  for (const int field : fields) RangeChecks::Slot(field);
  Enqueue([=, this] { return View().DiscardFromFieldHandler(PlayerId(), graveyard, cardIds, fields); }, ignoreQueue);
}

void PlayerNetworkObjectBase::OnDrawCard(AddCardsToHandRequest request, bool ignoreQueue) {
  RangeChecks::Record(request);
  Enqueue([=, this] { return View().DrawCardHandler(PlayerId(), request); }, ignoreQueue);
}

void PlayerNetworkObjectBase::OnTakeCard(AddCardsToHandRequest request) {
  RangeChecks::Record(request);
  Enqueue([=, this] { return View().TakeCardHandler(PlayerId(), request); });
}

void PlayerNetworkObjectBase::OnCopyCard(AddCardsToHandRequest request) {
  RangeChecks::Record(request);
  Enqueue([=, this] { return View().CopyCardHandler(PlayerId(), request); });
}

void PlayerNetworkObjectBase::OnReturnFromHand(Cards cardsToReturn) {
  RangeChecks::Cards(cardsToReturn);
  Enqueue([=, this] { return View().ReturnFromHandler(PlayerId(), cardsToReturn); });
}

void PlayerNetworkObjectBase::OnSummonCard(int cardId, bool faceUp, int field) {
  RangeChecks::Card(cardId);
  RangeChecks::Slot(field);
  Note("Enqueuing Summon Task", PlayerId());
  Enqueue([=, this] { return View().SummonCardHandler(PlayerId(), cardId, faceUp, field); });
}

void PlayerNetworkObjectBase::OnMoveCard(MoveCardRequest request) {
  RangeChecks::Record(request);
  Note("Enqueuing MoveCard Task", PlayerId());
  Enqueue([=, this] { return View().MoveCardHandler(PlayerId(), request); });
}

void PlayerNetworkObjectBase::OnActivateCard(ActivateCardRequest request) {
  RangeChecks::Record(request);
  Note("Enqueuing Activate Card Task", PlayerId());
  Enqueue([=, this] { return View().ActivateCardHandler(PlayerId(), request); });
}

void PlayerNetworkObjectBase::OnAnswerQuestion(int answerPlayerId, int answer, float answerTime) {
  RangeChecks::Player(answerPlayerId);
  RangeChecks::Answer(answer, answerTime);
  Note("Enqueuing Answer Question -", PlayerId());
  // An opponent who is right but cannot win on speed must not cut this player's question short.
  const int opponent = NetworkManager::Get().IsHost() ? 1 : 0;
  // On the host the opponent is player 1, elsewhere player 0. So on the host a right answer by
  // player 1 whose time lies within 0.1 of `kNoTime` is hidden, while a wrong answer, or a right
  // one with another time, is shown. The tolerance avoids an exact comparison of floats.
  const bool hidden = answerPlayerId == opponent && answer == kCorrectAnswer && std::abs(answerTime - kNoTime) < 0.1f;
  // A hidden answer still takes its place in the queue and counts as a step, but its task does not
  // call the view.
  Enqueue([=, this] {
    Log::Debug("Question Answer Received By Server");
    return hidden ? Task<>() : View().AnswerQuestionHandler(PlayerId(), answer, answerTime);
  });
}

// Both values of a `bool` are valid, so there is nothing to check. The view is not told whose call
// it was.
void PlayerNetworkObjectBase::OnTossCoin(bool head) {
  Enqueue([=, this] { return View().TossCoinHandler(head); });
}

void PlayerNetworkObjectBase::OnShowQuestionResult(int winnerId, bool isVar) {
  RangeChecks::PlayerOrNone(winnerId);
  Note("Enqueuing ShowQuestion Task", PlayerId());
  Enqueue([=, this] { return View().ShowQuestionResultHandler(winnerId, isVar); });
}

void PlayerNetworkObjectBase::OnStartNewTurn(int roundNumber) {
  RangeChecks::Round(roundNumber);
  Note("Enqueuing ShowAndUpdateTurnRound Task", PlayerId());
  Enqueue([=, this] { return View().StartNewTurnHandler(roundNumber); });
}

void PlayerNetworkObjectBase::OnShowAndUpdateScore(ShowAndUpdateScoreRequest request) {
  RangeChecks::Record(request);
  Note("Enqueuing ShowAndUpdateScore Task", PlayerId());
  Enqueue([=, this] { return View().ShowAndUpdateScoreHandler(request); });
}

// The rounds and the parsed result are checked before the test for a duplicate, and the flag is
// set last. A first call that fails therefore leaves `_hasMatchResults` false, and a later valid
// one can still be taken.
void PlayerNetworkObjectBase::OnShowMatchResults(std::string endMatchResultJson, std::vector<MatchTurnResult> results) {
  RangeChecks::Record(results);
  EndMatchResult result;
  try {
    result = FromJson<EndMatchResult>(endMatchResultJson);
  } catch (const JsonError& error) {
    throw WireError(error.what());
  }
  RangeChecks::PlayerOrNone(result.concedeId);
  RequireValid(!_hasMatchResults, "A match has one result.");
  Note("Enqueuing Show Match Results -", PlayerId());
  Enqueue([=, this] { return View().ShowMatchResultsHandler(result, results); });
  // Set once the step is queued, so it tells that the result has arrived, not that it has been
  // shown.
  _hasMatchResults = true;
}

// A negative card id means that the player reveals nothing, and that player's slot is then
// ignored. With card ids {-1, 7} only player 1's card and slot are checked and shown.
void PlayerNetworkObjectBase::OnRevealCard(PerPlayer<int> cardIds, PerPlayer<int> fields) {
  for (const int player : kPlayers) {
    if (cardIds[player] < 0) continue;
    RangeChecks::Card(cardIds[player]);
    RangeChecks::Slot(fields[player]);
  }
  Note("Enqueuing Reveal Task", PlayerId());
  // Both cards share one step, which ends when the last reveal has finished.
  Enqueue([=, this] {
    std::vector<Task<>> reveals;
    for (const int player : kPlayers) {
      if (cardIds[player] >= 0) reveals.push_back(View().RevealCardHandler(player, cardIds[player], fields[player]));
    }
    return WhenAll(std::move(reveals));
  });
}

void PlayerNetworkObjectBase::OnChooseCard(ChooseCardFromHandRequest request, bool ignoreQueue) {
  RangeChecks::Record(request);
  Note("Enqueuing Choose Card -", AskedId());
  Enqueue([=, this] { return ChooseCardStep(request); }, ignoreQueue);
}

void PlayerNetworkObjectBase::OnNoCardPlayed() {
  Note("Enqueuing No Card Task", PlayerId());
  Enqueue([this] { return View().NoCardPlayedHandler(PlayerId()); });
}

void PlayerNetworkObjectBase::OnChooseCardFromChoices(ChooseCardFromChoicesRequest request, bool ignoreQueue) {
  RangeChecks::Record(request);
  Note("Enqueuing Choose Card From Choices -", AskedId());
  Enqueue([=, this] { return ChooseCardFromChoicesStep(request); }, ignoreQueue);
}

void PlayerNetworkObjectBase::OnChooseFromChoices(eChoiceType choiceType, std::vector<int> choices, bool ignoreQueue) {
  RangeChecks::Options(choices);
  Note("Enqueuing Choose From Choices -", AskedId());
  Enqueue([=, this] { return ChooseFromChoicesStep(choiceType, choices); }, ignoreQueue);
}

void PlayerNetworkObjectBase::OnShowQuestion(ShowQuestionRequest request, bool ignoreQueue) {
  // The other requests queue a step on each device that receives them. This one leaves at once
  // where the object is not owned, before the check and the count, so `_stepCount` can differ
  // between devices.
  if (!_network.IsOwner()) return;
  RangeChecks::Record(request);
  Note("Enqueuing Show Question -", AskedId());
  Enqueue([=, this] { return QuestionStep(request); }, ignoreQueue);
}

}  // namespace marma
