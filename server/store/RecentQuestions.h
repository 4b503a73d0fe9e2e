#pragma once

#include "server/store/Database.h"

/// The questions that each player was given last, so that the next matches ask others.
namespace marma::server::recent_questions {

/// The ids, the longest ago first; none for a player who has never been given a question.
std::vector<std::string> Find(Transaction& db, std::string_view playerId);
/// Replaces the player's list, in one statement that waits for the commit.
void Save(Transaction& db, std::string_view playerId, const std::vector<std::string>& ids);

}  // namespace marma::server::recent_questions
