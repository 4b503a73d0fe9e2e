#pragma once

#include <optional>
#include <vector>

#include "platform/core/Task.h"
#include "rules/IPlayerBehaviour.h"
#include "rules/IQuestionHandler.h"
#include "rules/MatchConfig.h"
#include "rules/MatchState.h"
#include "rules/NetworkPlayerData.h"

namespace marma {

/// A rules engine as its owner drives it: `StartMatch`, then the five phases of each turn in the order below, then
/// `EndMatch`. The owner decides how many turns there are.
class IMatchBehaviour {
 public:
  virtual ~IMatchBehaviour() = default;

  virtual MatchState& GetMatchState() = 0;
  virtual const MatchConfig& GetMatchConfig() const = 0;
  virtual PlayersNetworkVariable& GetPlayersNetworkVariable() = 0;
  virtual NetworkPlayerData& GetPlayer(int player) = 0;
  virtual IPlayerBehaviour& GetPlayerBehaviour(int player) = 0;
  virtual const QuestionHandlers& GetQuestionHandlers() const = 0;
  virtual void SetPlayers(Participants participants) = 0;
  virtual void SetPlayers(Participants participants, PlayersNetworkVariable& players) = 0;

  virtual Task<> StartMatch() = 0;

  virtual Task<> StartTurn() = 0;
  virtual Task<> PreQuestionEffectPhase() = 0;
  virtual Task<> QuestionPhase() = 0;
  virtual Task<> PostQuestionEffectPhase() = 0;
  virtual Task<> EndTurn() = 0;

  /// Shows each player their own settlement. Without `turnResults` the engine makes them from the turns played.
  virtual Task<> EndMatch(PerPlayer<const EndMatchResult*> results,
                          std::optional<std::vector<MatchTurnResult>> turnResults) = 0;
};

}  // namespace marma
