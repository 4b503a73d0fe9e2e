/*
 * Turns a player's match record into JSON, with the card dictionary flattened into a list of
 * entries. The key names are spelled out here, so renaming a member leaves the report unchanged.
 */
#include "rules/prototypes/PlayerMatchRecord.h"

namespace marma {

void QuestionData::Fields(JsonFields& field) {
  field("id", id);
  field("answer", answer);
}

void CardEntry::Fields(JsonFields& field) {
  field("card", card);
  field("count", count);
}

// Two copies of card 7 become the entry "7" with count 2.
std::vector<CardEntry> PlayerMatchRecord::CardEntries() const {
  std::vector<CardEntry> entries;
  for (const auto& [cardId, copies] : cards) entries.push_back({std::to_string(cardId), copies});
  return entries;
}

Json PlayerMatchRecord::ConvertToObject() const {
  return Json::Object({{"id", playerId},
                       {"question", questions},
                       {"cards", CardEntries()},
                       {"points", points},
                       {"playerGoals", playerGoals},
                       {"currency", currency}});
}

}  // namespace marma
