#pragma once

#include "rules/NetworkMatch.h"
#include "tests/support/Testing.h"
#include "tests/support/rules/ScriptedPlayer.h"

namespace marma::testing {

inline constexpr InputResult kRightAndFast{kCorrectAnswer, 1};
inline constexpr InputResult kRightButSlow{kCorrectAnswer, 5};
inline constexpr InputResult kWrong{2, 3};

/// Three options of each type. An option's tag is ten times (its type's number + 1), plus its index.
MatchConfig ThreeOfEachChoice();

/// Makes up a new question every time, and remembers the tags that it was asked for.
struct EndlessQuestions final : IQuestionHandler {
  Task<std::optional<DBQuestionSerialization>> GetQuestion(QuestionRequest& request,
                                                           const QuestionConfig& config) override;

  std::vector<int> tags;
};

/// The rules engine between two scripted players.
struct TestMatch {
  /// Without `sources`, the questions are endless.
  explicit TestMatch(std::optional<QuestionHandlers> sources = std::nullopt, MatchConfig config = ThreeOfEachChoice());

  /// Puts a player's cards in place, on the host and on the screen.
  void Deal(int player, std::string_view hand, std::string_view deck = "", std::string_view graveyard = "");
  /// Plays a turn; `afterPhase` may look in between its phases.
  void PlayTurn(const std::function<void()>& afterPhase = [] {});
  /// The same without the draw, so that the hands are as dealt.
  void PlayTurnAsDealt();

  Screen screen;
  PerPlayer<ScriptedPlayer> player{ScriptedPlayer(0, screen), ScriptedPlayer(1, screen)};
  PlayersNetworkVariable cards{{{.playerId = 0}, {.playerId = 1}}};
  MatchState state;
  EndlessQuestions questions;
  NetworkMatch engine;
};

}  // namespace marma::testing
