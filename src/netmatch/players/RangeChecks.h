#pragma once

#include <vector>

#include "rules/MatchMessages.h"
#include "rules/TurnState.h"

/// What comes from the host may be anything. Each check refuses, with a `WireError`, a value that no match produces
/// and that a view could not show.
namespace marma::RangeChecks {

inline constexpr int kMaxSeconds = 600;

void Player(int player);
void PlayerOrNone(int player);
void Slot(int slot);
void Card(int cardId);
void Cards(const std::vector<int>& cardIds);
void Options(const std::vector<int>& options);
void Graveyard(const ClassCounts& counts);
void Round(int roundNumber);
void Answer(int answer, float time);

void Record(const AddCardsToHandRequest& request);
void Record(const MoveCardRequest& request);
void Record(const ActivateCardRequest& request);
void Record(const ChooseCardFromHandRequest& request);
void Record(const ChooseCardFromChoicesRequest& request);
void Record(const ShowQuestionRequest& request);
void Record(const ShowAndUpdateScoreRequest& request);
void Record(const std::vector<MatchTurnResult>& results);
void Record(const TurnState& turn);

}  // namespace marma::RangeChecks
