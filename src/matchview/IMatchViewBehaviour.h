#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/records/EndMatchResult.h"
#include "economy/records/PlayerMatchData.h"
#include "rules/IPlayerBehaviour.h"

namespace marma {

/// A device's picture of the match, as the networked match sees it. Every command of the host becomes a step in the
/// view's queue, and the step calls one of the handlers below, which completes when there is nothing more to show.
///
/// Players, slots, card ids and array lengths have been checked for range, but not against the board.
class IMatchViewBehaviour {
 public:
  using Step = std::function<Task<>()>;

  virtual ~IMatchViewBehaviour() = default;

  /// The player of this device.
  virtual int MainPlayerId() const = 0;
  /// The match owner fills both before it calls `SetPlayersDataHandler`.
  virtual PerPlayer<PlayerMatchData>& PlayersMatchData() = 0;

  /// The step starts when those before it have ended, and holds up those after it.
  virtual void AddTask(Step step) = 0;
  /// The step starts in its turn too, but the queue moves on at once.
  virtual void AddPriorityTask(Step step) = 0;

  // Set-up, in this order.
  virtual void MatchConfigKeyAssignHandler(const std::string& matchConfigKey) = 0;
  /// Given this device's client id: 0 is player 0, and any other is player 1.
  virtual void ViewAssignHandler(int mainPlayerId) = 0;
  virtual void SetPlayersDataHandler() = 0;

  // One player's cards. `graveyard` is what it holds after the step.
  virtual Task<> CreateDeckHandlerHandler(int playerId, std::vector<int> deck) = 0;
  virtual Task<> DiscardFromHandHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds) = 0;
  virtual Task<> DiscardFromDeckHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds) = 0;
  virtual Task<> DiscardFromFieldHandler(int playerId, ClassCounts graveyard, std::vector<int> cardIds,
                                         std::vector<int> fields) = 0;
  virtual Task<> DrawCardHandler(int playerId, AddCardsToHandRequest request) = 0;
  virtual Task<> RecoverCardHandler(int playerId, std::vector<int> cardsToRecover) = 0;
  virtual Task<> TakeCardHandler(int playerId, AddCardsToHandRequest request) = 0;
  virtual Task<> CopyCardHandler(int playerId, AddCardsToHandRequest request) = 0;
  virtual Task<> ReturnFromHandler(int playerId, std::vector<int> cardsToReturn) = 0;
  virtual Task<> SummonCardHandler(int playerId, int cardId, bool faceUp, int field) = 0;
  virtual Task<> MoveCardHandler(int playerId, MoveCardRequest request) = 0;
  virtual Task<> ActivateCardHandler(int playerId, ActivateCardRequest request) = 0;
  virtual Task<> RevealCardHandler(int playerId, int mainCardId, int cardProperField) = 0;
  /// The player's request for a card has ended without one.
  virtual Task<> NoCardPlayedHandler(int playerId) = 0;
  virtual Task<> AnswerQuestionHandler(int playerId, int answer, float answerTime) = 0;

  // The whole screen.
  virtual Task<> TossCoinHandler(bool head) = 0;
  virtual Task<> ShowQuestionResultHandler(int winnerId, bool isVar) = 0;
  virtual Task<> StartNewTurnHandler(int roundNumber) = 0;
  virtual Task<> ShowAndUpdateScoreHandler(ShowAndUpdateScoreRequest request) = 0;
  /// Clears the board, once. After a concession it comes in the middle of whatever is showing, and the host sends no
  /// more of that turn: an open question or choice has to be put away here.
  virtual Task<> ClearFieldHandler() = 0;
  virtual Task<> ShowMatchResultsHandler(EndMatchResult result, std::vector<MatchTurnResult> turns) = 0;
  /// While the server is asked to settle the match, the screen says that the result is on its way: after the
  /// steps already queued, unless the wait is over by then.
  virtual void ShowSettlementWait(bool isWaiting) = 0;

  // Requests. For this device's player they give the choice made, within the view's own time limit. For the other
  // player they show the opponent deciding, and what they give means nothing.
  /// `kNone` plays no card.
  virtual Task<int> ChooseCardFromHand(int playerId, ChooseCardFromHandRequest request) = 0;
  virtual Task<int> ChooseCardFromChoices(int playerId, ChooseCardFromChoicesRequest request) = 0;
  virtual Task<int> ChooseFromChoices(int playerId, eChoiceType choiceType, std::vector<int> choices) = 0;
  /// For the other player, completes as soon as this device's question timer runs: the bot starts its clock by it.
  virtual Task<InputResult> ShowQuestionAndGetAnswer(int playerId, ShowQuestionRequest request) = 0;
  /// The final answer of this device's player to the open question, which the bot races.
  virtual Task<int> AwaitQuestionAnswer() = 0;
};

}  // namespace marma
