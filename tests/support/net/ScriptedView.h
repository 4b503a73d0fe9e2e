/*
 * Records a match as lines of text in place of drawing it. Steps from AddTask and AddPriorityTask
 * share one queue that Work drains, while the handlers write to shown, mostly through Show, with a
 * line such as "Draw 0". Tests set answer beforehand and read shown, result and lines afterwards.
 */
#pragma once

#include <deque>
#include <optional>

#include "matchview/IMatchViewBehaviour.h"
#include "rules/Question.h"

namespace marma::testing {

/// A view that draws nothing: it writes down what it is shown, and its player decides at once.
class ScriptedView : public IMatchViewBehaviour {
 public:
  /// What this device's player answers, and after how long.
  InputResult answer{kCorrectAnswer, 0.1f};

  /// Such as "Summon 1"; the number is the player, or the round.
  std::vector<std::string> shown;
  // Follows StartNewTurnHandler and is 0 before the first turn. Lines about both players, such as
  // "Score 2", carry it in place of a player.
  int round = 0;
  // Empty until ShowMatchResultsHandler runs, so it also tells whether the match has ended for
  // this view.
  std::optional<EndMatchResult> result;
  std::vector<MatchTurnResult> lines;

  int MainPlayerId() const override { return _mainPlayerId; }
  PerPlayer<PlayerMatchData>& PlayersMatchData() override { return _data; }
  // The queue waits for this step to finish before it starts the next one.
  void AddTask(Step step) override { Queue({std::move(step), true}); }
  // Joins the back of the same queue, but the queue does not wait for it. With a task A, a
  // priority task P and a task B added in that order, P starts once A is done, and B need not wait
  // for P to end.
  void AddPriorityTask(Step step) override { Queue({std::move(step), false}); }
  void MatchConfigKeyAssignHandler(const std::string&) override {}
  void ViewAssignHandler(int mainPlayerId) override { _mainPlayerId = mainPlayerId != 0; }
  void SetPlayersDataHandler() override {}

  using Ids = std::vector<int>;
  Task<> CreateDeckHandlerHandler(int player, Ids) override { return Show("CreateDeck", player); }
  Task<> DiscardFromHandHandler(int player, ClassCounts, Ids) override { return Show("DiscardFromHand", player); }
  Task<> DiscardFromDeckHandler(int player, ClassCounts, Ids) override { return Show("DiscardFromDeck", player); }
  Task<> DiscardFromFieldHandler(int player, ClassCounts, Ids, Ids) override {
    return Show("DiscardFromField", player);
  }
  Task<> DrawCardHandler(int player, AddCardsToHandRequest) override { return Show("Draw", player); }
  Task<> RecoverCardHandler(int player, Ids) override { return Show("Recover", player); }
  Task<> TakeCardHandler(int player, AddCardsToHandRequest) override { return Show("Take", player); }
  Task<> CopyCardHandler(int player, AddCardsToHandRequest) override { return Show("Copy", player); }
  Task<> ReturnFromHandler(int player, Ids) override { return Show("Return", player); }
  Task<> SummonCardHandler(int player, int, bool, int) override { return Show("Summon", player); }
  Task<> MoveCardHandler(int player, MoveCardRequest) override { return Show("Move", player); }
  Task<> ActivateCardHandler(int player, ActivateCardRequest) override { return Show("Activate", player); }
  Task<> RevealCardHandler(int player, int, int) override { return Show("Reveal", player); }
  Task<> NoCardPlayedHandler(int player) override { return Show("NoCard", player); }
  Task<> AnswerQuestionHandler(int player, int, float) override { return Show("Answer", player); }
  // The bool becomes the number: "Coin 1" for heads and "Coin 0" for tails.
  Task<> TossCoinHandler(bool head) override { return Show("Coin", head); }
  Task<> ShowQuestionResultHandler(int winnerId, bool) override { return Show("QuestionResult", winnerId); }
  // The assignment inside the argument updates round before the line is written, so turn 3 reads
  // "Turn 3" and the lines after it use 3 as well.
  Task<> StartNewTurnHandler(int roundNumber) override { return Show("Turn", round = roundNumber); }
  Task<> ShowAndUpdateScoreHandler(ShowAndUpdateScoreRequest) override { return Show("Score", round); }
  Task<> ClearFieldHandler() override;
  Task<> ShowMatchResultsHandler(EndMatchResult settlement, std::vector<MatchTurnResult> turns) override;
  // Not a task, so it costs no frame, and its line has no number.
  void ShowSettlementWait(bool isWaiting) override { shown.push_back(isWaiting ? "Settling" : "Settled"); }

  Task<int> ChooseCardFromHand(int player, ChooseCardFromHandRequest request) override;
  Task<int> ChooseCardFromChoices(int player, ChooseCardFromChoicesRequest request) override;
  Task<int> ChooseFromChoices(int player, eChoiceType, Ids choices) override;
  Task<InputResult> ShowQuestionAndGetAnswer(int player, ShowQuestionRequest) override;
  Task<int> AwaitQuestionAnswer() override;

 private:
  struct Entry {
    Step step;
    bool isAwaited;
  };

  void Queue(Entry entry);
  Task<> Work();
  Task<> Show(const char* what, int number);

  int _mainPlayerId = 0;
  PerPlayer<PlayerMatchData> _data;
  std::deque<Entry> _queue;
  // True while Work drains the queue; Queue reads it to avoid starting a second drain, which would
  // break the order of the steps.
  bool _isWorking = false;
  // Holds Work and the steps that are not awaited. Members are destroyed in reverse order, so as
  // the last one it goes before the queue that Work uses.
  Lifetime _steps;
};

}  // namespace marma::testing
