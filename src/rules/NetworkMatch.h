#pragma once

#include <optional>
#include <vector>

#include "rules/IMatchBehaviour.h"
#include "rules/MatchTable.h"

namespace marma {

/// The rules engine. It runs on the host alone, decides everything, and tells both participants; it knows neither the
/// network nor the screen. The participants, the cards and the match state belong to its owner and outlive it.
class NetworkMatch : public IMatchBehaviour {
 public:
  NetworkMatch(Participants participants, PlayersNetworkVariable& players, MatchState& state,
               QuestionHandlers questionHandlers, MatchConfig config);

  MatchState& GetMatchState() final { return _state; }
  const MatchConfig& GetMatchConfig() const final { return _config; }
  PlayersNetworkVariable& GetPlayersNetworkVariable() final { return *_players; }
  NetworkPlayerData& GetPlayer(int player) final { return _players->GetPlayer(player); }
  IPlayerBehaviour& GetPlayerBehaviour(int player) final { return *_participants.at(player); }
  const QuestionHandlers& GetQuestionHandlers() const final { return _questionHandlers; }
  void SetPlayers(Participants participants) final { _participants = participants; }
  void SetPlayers(Participants participants, PlayersNetworkVariable& players) final;

  Task<> StartMatch() override;
  Task<> StartTurn() override;
  Task<> PreQuestionEffectPhase() override;
  Task<> QuestionPhase() override;
  Task<> PostQuestionEffectPhase() override;
  Task<> EndTurn() override;
  Task<> EndMatch(PerPlayer<const EndMatchResult*> results,
                  std::optional<std::vector<MatchTurnResult>> turnResults) override;

 protected:
  /// Effects of a lower priority than these resolve in the phase.
  static constexpr int kPreQuestionLimit = 6;
  static constexpr int kPostQuestionLimit = 1000;

  /// Resolves queued effects, lowest priority first, including any that they queue in turn.
  virtual Task<> CheckEffects(int priorityLimit);
  /// Gives each player a random predefined deck.
  virtual void CreateDummyPlayerData();
  virtual void CreateBothPlayersDecks();

  void DrawBothPlayers(PerPlayer<int> counts);
  /// Both players put a card face down at the same time. A player without a request is offered the whole hand.
  Task<> ChooseCardForBothPlayers(std::optional<ChooseCardFromHandRequest> request0,
                                  std::optional<ChooseCardFromHandRequest> request1, bool skippable);
  void RevealBothCards();
  /// Queues the effects of the played cards, and resolves those that come before the question.
  Task<> ResolveRevealedCards();
  void AddPlayerCardEffectToQueue(int player, int slot);
  /// Asks the sources in order, and remembers the question so that it is not asked again.
  Task<std::optional<DBQuestionSerialization>> GetQuestion(QuestionRequest& request);
  void ReportResult(PerPlayer<int> scores) const;

 private:
  MatchTable Table() { return {_state, *_players, _effectsQueue, _participants, _config}; }

  Task<> ChooseCard(int player, std::optional<ChooseCardFromHandRequest> request, bool skippable);
  Task<> Resolve(EffectQueueItem item);
  Task<InputResult> AskQuestion(int player, DBQuestionSerialization question);

  void PrepareScoreEffects(TurnState& turn);
  void ShowAndUpdateScoresOnBothPlayers(const TurnState& turn);
  void CheckForContinuousCardsAndAddToQueue();
  void ClearBothPlayersMainField();

  Participants _participants;
  PlayersNetworkVariable* _players;
  MatchState& _state;
  EffectsQueue _effectsQueue;
  MatchConfig _config;
  QuestionHandlers _questionHandlers;
};

}  // namespace marma
