#pragma once

#include <vector>

#include "platform/core/Task.h"
#include "rules/Choices.h"
#include "rules/MatchMessages.h"
#include "rules/PerPlayer.h"

namespace marma {

class IMatchViewBehaviour;
struct EndMatchResult;

/// What a player replied: a card id, an option or an answer, or `kNone`.
struct InputResult {
  int result = kNone;
  float resultTime = kNoTime;  ///< Seconds; only an answer to a question has one.

  bool operator==(const InputResult&) const = default;
};

/// One side of a match as the rules see it: a device, the bot or a script. All that the rules decide leaves through
/// here, and every input comes back through the four requests at the end.
///
/// A device shows the steps in call order. With `ignoreQueue` a step still starts in its turn, but the steps after it
/// do not wait for it to end.
class IPlayerBehaviour {
 public:
  virtual ~IPlayerBehaviour() = default;

  virtual int PlayerId() const = 0;
  virtual bool IsBot() const { return false; }
  /// Binds the view that shows this participant's steps on this device.
  virtual void SetView(IMatchViewBehaviour& view) = 0;

  // This player's cards, shown on every device. `graveyard` is what it holds after the step.
  virtual void CreateDeck(const std::vector<int>& deck) = 0;
  virtual void DiscardFromHand(const ClassCounts& graveyard, const std::vector<int>& cardIds) = 0;
  virtual void DiscardFromDeck(const ClassCounts& graveyard, const std::vector<int>& cardIds) = 0;
  virtual void DiscardFromField(const ClassCounts& graveyard, const std::vector<int>& cardIds,
                                const std::vector<int>& fields, bool ignoreQueue) = 0;
  virtual void DrawCard(const AddCardsToHandRequest& request, bool ignoreQueue) = 0;
  virtual void RecoverCard(const AddCardsToHandRequest& request) = 0;
  /// A card arrives from the opponent's hand.
  virtual void TakeCard(const AddCardsToHandRequest& request) = 0;
  virtual void CopyCard(const AddCardsToHandRequest& request) = 0;
  virtual void ReturnFromHand(const std::vector<int>& cardsToReturn) = 0;
  virtual void SummonCard(int cardId, bool faceUp, int field) = 0;
  virtual void MoveCard(const MoveCardRequest& request) = 0;
  virtual void ActivateCard(const ActivateCardRequest& request) = 0;
  /// The time is -1 when the answer cannot win on speed, so that it does not cut the other player's question short.
  virtual void AnswerQuestion(int answerPlayerId, int answer, float answerDeltaTime) = 0;
  virtual void TossCoin(bool head) = 0;

  // This player's whole screen. The rules call these on both participants.
  /// `isVar`: both were right, and the clock decided.
  virtual void ShowQuestionResult(int winnerId, bool isVar) = 0;
  /// Rounds count from 1.
  virtual void StartNewTurn(int roundNumber) = 0;
  virtual void ShowAndUpdateScore(const ShowAndUpdateScoreRequest& request) = 0;
  virtual void ShowMatchResults(const EndMatchResult& endMatchResult, const std::vector<MatchTurnResult>& results) = 0;
  /// Turns both players' cards face up at once; `kNone` where a player has none.
  virtual void RevealCard(const PerPlayer<int>& cardIds, const PerPlayer<int>& fields) = 0;

  // Requests. The device keeps the time limit and always replies; the rules check the reply (see PlayerInput.h).
  virtual Task<InputResult> ChooseCardFromHand(ChooseCardFromHandRequest request, bool ignoreQueue) = 0;
  virtual Task<InputResult> ChooseCardFromChoices(ChooseCardFromChoicesRequest request, bool ignoreQueue) = 0;
  virtual Task<InputResult> ChooseFromChoices(eChoiceType choiceType, std::vector<int> choices, bool ignoreQueue) = 0;
  virtual Task<InputResult> ShowQuestionAndGetAnswer(ShowQuestionRequest request, bool ignoreQueue) = 0;
};

/// Both participants by player index. The match scene owns them.
using Participants = PerPlayer<IPlayerBehaviour*>;

}  // namespace marma
