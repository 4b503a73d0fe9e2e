#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/SerializableDictionary.h"

// How a match was reported before the server worked out its rewards from the match state.
namespace marma {

/// A question that was asked, and the answer that it got.
struct QuestionData {
  static constexpr int kUnanswered = -1;

  std::string id;
  int answer = kUnanswered;

  void Fields(JsonFields& field);
};

/// The copies of one card. Its id is written as text.
struct CardEntry {
  std::string card;
  int count = 0;

  void Fields(JsonFields& field);
};

/// What one player did in a match.
struct PlayerMatchRecord {
  std::string playerId;
  /// Copies by card id.
  SerializableDictionary<int, int> cards;
  std::vector<QuestionData> questions;
  int playerGoals = 0;
  int opponentGoals = 0;
  int points = 0;
  int currency = 0;

  std::vector<CardEntry> CardEntries() const;
  /// The report. The opponent's goals are left to the opponent's own.
  Json ConvertToObject() const;
};

}  // namespace marma
