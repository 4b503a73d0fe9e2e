#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "rules/IPlayerBehaviour.h"
#include "rules/NetworkPlayerData.h"

namespace marma::testing {

/// "A1 K10" as card ids, and back.
std::vector<int> Cards(std::string_view names);
std::string Names(std::span<const int> cards);

/// What a device would show. It is rebuilt from the participants' steps alone, so it equals the host's cards only if
/// the rules told everything that they did.
struct Screen {
  PerPlayer<NetworkPlayerData> board;
  std::vector<std::string> steps;  ///< A step that the view does not wait for ends in " &".
};

/// A participant whose replies a test decides.
class ScriptedPlayer final : public IPlayerBehaviour {
 public:
  ScriptedPlayer(int playerId, Screen& screen) : _playerId(playerId), _screen(screen) {}

  // Unless told otherwise it plays `plays` in order and then passes, picks the lowest of an offer, and gives `answer`.
  std::deque<int> plays;
  InputResult answer;
  std::function<int(const ChooseCardFromHandRequest&)> onHand;
  std::function<int(const std::vector<int>&)> onPick;
  std::function<InputResult()> onQuestion;
  int thinkingFrames = 0;
  bool isBot = false;

  ChooseCardFromHandRequest lastHand;
  ShowQuestionRequest lastQuestion;
  const EndMatchResult* settlement = nullptr;
  std::vector<MatchTurnResult> turnResults;

  int PlayerId() const override { return _playerId; }
  bool IsBot() const override { return isBot; }
  void SetView(IMatchViewBehaviour&) override {}

  void CreateDeck(const std::vector<int>& deck) override;
  void DiscardFromHand(const ClassCounts& graveyard, const std::vector<int>& cardIds) override;
  void DiscardFromDeck(const ClassCounts&, const std::vector<int>&) override;
  void DiscardFromField(const ClassCounts& graveyard, const std::vector<int>& cardIds, const std::vector<int>& fields,
                        bool ignoreQueue) override;
  void DrawCard(const AddCardsToHandRequest& request, bool ignoreQueue) override;
  void RecoverCard(const AddCardsToHandRequest&) override;
  void TakeCard(const AddCardsToHandRequest& request) override;
  void CopyCard(const AddCardsToHandRequest& request) override;
  void ReturnFromHand(const std::vector<int>& cardsToReturn) override;
  void SummonCard(int cardId, bool faceUp, int field) override;
  void MoveCard(const MoveCardRequest& request) override;
  void ActivateCard(const ActivateCardRequest& request) override;
  void AnswerQuestion(int answerPlayerId, int given, float answerDeltaTime) override;
  void TossCoin(bool head) override;
  void ShowQuestionResult(int winnerId, bool isVar) override;
  void StartNewTurn(int roundNumber) override;
  void ShowAndUpdateScore(const ShowAndUpdateScoreRequest& request) override;
  void ShowMatchResults(const EndMatchResult& endMatchResult, const std::vector<MatchTurnResult>& results) override;
  void RevealCard(const PerPlayer<int>& cardIds, const PerPlayer<int>& fields) override;

  Task<InputResult> ChooseCardFromHand(ChooseCardFromHandRequest request, bool ignoreQueue) override;
  Task<InputResult> ChooseCardFromChoices(ChooseCardFromChoicesRequest request, bool ignoreQueue) override;
  Task<InputResult> ChooseFromChoices(eChoiceType choiceType, std::vector<int> choices, bool ignoreQueue) override;
  Task<InputResult> ShowQuestionAndGetAnswer(ShowQuestionRequest request, bool ignoreQueue) override;

  /// Every card that has arrived as a copy.
  std::vector<int> copies;

 private:
  NetworkPlayerData& Shown() { return _screen.board[_playerId]; }
  void Step(const std::string& text, bool ignoreQueue = false);
  void Receive(const AddCardsToHandRequest& request);
  Task<InputResult> Reply(InputResult reply);
  InputResult Pick(const std::vector<int>& offer) const;

  int _playerId;
  Screen& _screen;
};

}  // namespace marma::testing
