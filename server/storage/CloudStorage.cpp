/*
 * Lets a player read several stored values at once and overwrite a single permitted one, using the
 * caller's `playerId` for both, so a request cannot name another player's values.
 */
#include "server/storage/CloudStorage.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "server/store/CloudValues.h"
#include "server/store/Crypto.h"

namespace marma::server {
namespace {

/// Every other key holds something that the player has earned.
constexpr auto kClientsKey = "PlayerData";
constexpr std::size_t kMaxValueSize = 16 * 1024;
constexpr std::size_t kMaxKeys = 32;
constexpr std::size_t kWriteLockSize = 32;

Json Load(Call& call) {
  const std::string list = call.Parameter("keys");
  auto keys = Split(list, ",");
  std::ranges::sort(keys);
  // A key named twice counts twice.
  if (keys.size() > kMaxKeys) throw Refusal(400, "Too many keys.");

  Json items = Json::Object();
  for (std::string_view key : keys) {
    // A key with no stored value is left out of the reply, not refused.
    if (auto value = cloud_values::Find(call.db, call.playerId, key)) items.Set(key, std::move(*value));
  }
  return Json::Object({{"items", items}});
}

Json Save(Call& call) {
  if (call.Path("key") != kClientsKey) throw Refusal(403, "Only the server writes that key.");
  const std::string text = call.body.Dump();
  if (text.size() > kMaxValueSize) throw Refusal(413, "The value is too large.");
  cloud_values::Put(call.db, call.playerId, kClientsKey, call.body);
  // The lock is the first 32 characters of the text's hash, so saving an equal text again gives
  // the same lock.
  return Json::Object({{"writeLock", Hash(text).substr(0, kWriteLockSize)}});
}

}  // namespace

void AddCloudStorageRoutes(Api& api) {
  api.Get("/v1/storage", Load);
  api.Put("/v1/storage/{key}", Save);
}

}  // namespace marma::server
