#pragma once

#include "server/economy/EconomyContent.h"
#include "server/store/Database.h"

namespace marma::server {

/// How one player did in a settled match.
struct Performance {
  enum class Outcome { Win, Draw, Loss };

  Outcome outcome = Outcome::Draw;
  int goalsScored = 0;
  int goalsConceded = 0;
  int correctAnswers = 0;
};

/// The only way that objectives move.
void AdvanceObjectives(const EconomyContent& economy, Transaction& db, std::string_view playerId,
                       const Performance& performance, Time now);

}  // namespace marma::server
