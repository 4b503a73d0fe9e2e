#pragma once

#include "server/store/Database.h"

/// The item instances that players own.
namespace marma::server::inventory {

/// Copies of a card, blueprint or cosmetic share one instance, whose id is the item's. Every pack and token is an
/// instance of its own, with a random id.
struct Instance {
  std::string id;
  std::string definitionId;
  int count = 1;
  /// A JSON object that describes a token.
  std::optional<std::string> details = {};
  /// Grows with every change.
  std::int64_t version = 1;
};

/// Up to `limit` instances in the order of their ids, starting behind the id `after`.
std::vector<Instance> Page(Transaction& db, std::string_view playerId, std::string_view after, int limit);
std::optional<Instance> Find(Transaction& db, std::string_view playerId, std::string_view id);
/// Oldest first.
std::vector<std::string> IdsOf(Transaction& db, std::string_view playerId, std::string_view definitionId);

/// Stores the instance, or adds its copies to the one with the same id.
void Add(Transaction& db, std::string_view playerId, const Instance& instance, Time now);
/// The instance goes with its last copy.
void Remove(Transaction& db, std::string_view playerId, std::string_view id, int copies);

}  // namespace marma::server::inventory
