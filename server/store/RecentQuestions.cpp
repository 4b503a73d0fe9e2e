#include "server/store/RecentQuestions.h"

#include "platform/core/Json.h"

namespace marma::server::recent_questions {

// The list is one row, so that keeping it up to date costs a single write however long it is.

std::vector<std::string> Find(Transaction& db, std::string_view playerId) {
  const auto ids = db.One<std::string>("SELECT ids FROM recent_questions WHERE player_id = ?", playerId);
  if (!ids) return {};
  return FromJson<std::vector<std::string>>(*ids);
}

void Save(Transaction& db, std::string_view playerId, const std::vector<std::string>& ids) {
  db.Later(
      "INSERT INTO recent_questions (player_id, ids) VALUES (?, ?) "
      "ON CONFLICT (player_id) DO UPDATE SET ids = excluded.ids",
      playerId, ToJson(ids));
}

}  // namespace marma::server::recent_questions
