/*
 * Keeps a player's items as rows that carry a number of copies and a version. The reads share one
 * SELECT and differ in their conditions, while adding and removing do their arithmetic in SQL,
 * within the caller's transaction.
 */
#include "server/store/Inventory.h"

namespace marma::server::inventory {
namespace {

// `condition` becomes part of the SQL text, so values belong in `arguments`, in the order of its
// `?`. The column types must follow the SELECT list.
template <class... Arguments>
std::vector<Instance> Select(Transaction& db, const std::string& condition, const Arguments&... arguments) {
  std::vector<Instance> instances;
  for (auto& [id, definitionId, count, details, version] :
       db.All<std::string, std::string, int, std::optional<std::string>, std::int64_t>(
           "SELECT id, definition_id, copies, details, version FROM inventory WHERE " + condition, arguments...)) {
    instances.push_back({std::move(id), std::move(definitionId), count, std::move(details), version});
  }
  return instances;
}

}  // namespace

std::vector<Instance> Page(Transaction& db, std::string_view playerId, std::string_view after, int limit) {
  return Select(db, "player_id = ? AND id > ? ORDER BY id LIMIT ?", playerId, after, limit);
}

std::optional<Instance> Find(Transaction& db, std::string_view playerId, std::string_view id) {
  auto found = Select(db, "player_id = ? AND id = ?", playerId, id);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

std::vector<std::string> IdsOf(Transaction& db, std::string_view playerId, std::string_view definitionId) {
  return db.All<std::string>(
      "SELECT id FROM inventory WHERE player_id = ? AND definition_id = ? ORDER BY acquired_at, id", playerId,
      definitionId);
}

void Add(Transaction& db, std::string_view playerId, const Instance& instance, Time now) {
  // On a conflict only the copies and the version change; the stored details and `acquired_at`
  // stay. Adding 3 copies to 2 at version 4 leaves 5 at version 5.
  db.Execute(R"(INSERT INTO inventory (player_id, id, definition_id, copies, details, version, acquired_at)
                VALUES (?, ?, ?, ?, ?, 1, ?)
                ON CONFLICT (player_id, id)
                DO UPDATE SET copies = inventory.copies + excluded.copies, version = inventory.version + 1)",
             playerId, instance.id, instance.definitionId, instance.count, instance.details, now);
}

void Remove(Transaction& db, std::string_view playerId, std::string_view id, int copies) {
  // Matches only when exactly all copies go: of 3 copies, removing 3 deletes the row, removing 1
  // falls through to the UPDATE and leaves 2.
  if (db.Execute("DELETE FROM inventory WHERE player_id = ? AND id = ? AND copies = ?", playerId, id, copies) > 0)
    return;
  db.Execute("UPDATE inventory SET copies = copies - ?, version = version + 1 WHERE player_id = ? AND id = ?", copies,
             playerId, id);
}

}  // namespace marma::server::inventory
