/*
 * Mirrors the player's items, packs, tokens and equipped loadout on the device. RefreshInventory
 * collects all pages, rebuilds the containers through AddItem, sorts the owned ids by price step
 * and then calls the refresh callback. GetEquipItems separately loads the decks and the loadout
 * from storage, and the copy limits from the remote configuration. The list of ids by type and the
 * records by id describe the same items, so adding and removing must keep both in step.
 */
#include "economy/InventoryManager.h"

#include <algorithm>

#include "economy/records/EconomyDefinitionGenerator.h"
#include "foundation/MasterManagerSO.h"
#include "foundation/RemoteConfigManager.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace marma {
namespace {

constexpr int kItemsPerPage = 100;

template <class T>
T ReadStored(const Json& stored, const std::string& key, T fallback) {
  // A value that reads as none means the player never chose one, and the fallback stands in.
  return stored[key].As<std::optional<T>>(JsonMode::Strict).value_or(fallback);
}

}  // namespace

InventoryManager::InventoryManager(std::function<void()> refreshCallback)
    : myBall(FirstDefault(eItemType::BALL)),
      myStadium(Stadium::Default()),
      myEmotes(DefaultItems().at(eItemType::EMOTE)),
      myAvatar{FirstDefault(eItemType::AVATAR_FULLAVATAR)},
      _refreshCallback(std::move(refreshCallback)) {}

Task<> InventoryManager::RefreshInventory() {
  const std::vector<PlayersInventoryItem> items = co_await GetAllInventory();
  // Reached only when every page has arrived, so a failed fetch throws before the old contents are
  // cleared.
  ProcessInventory(items);
  _refreshCallback();
}

Task<std::vector<PlayersInventoryItem>> InventoryManager::GetAllInventory() {
  std::vector<PlayersInventoryItem> items;
  // Starts engaged so that the first page is requested; a page that names no successor ends the
  // loop.
  std::optional<std::string> next = "";
  while (next) {
    const GetInventoryResult page = co_await Services::Get().economy.GetInventory(kItemsPerPage, *next);
    items.insert(items.end(), page.items.begin(), page.items.end());
    next = page.next;
  }
  co_return items;
}

void InventoryManager::ProcessInventory(const std::vector<PlayersInventoryItem>& items) {
  inventoryOwnedItemsNames.clear();
  itemDataListsDict.clear();
  packsDict.clear();
  leaderboardTokens.clear();
  for (const auto& item : items) AddItem(item);

  const auto priceStep = [](const std::string& id) { return MasterManagerSO::EconomyDefinitions().PriceStepOf(id); };
  // The sort is stable, so items with the same price step keep the order in which the server
  // listed them.
  for (auto& [type, ids] : inventoryOwnedItemsNames) std::ranges::stable_sort(ids, {}, priceStep);
}

void InventoryManager::AddItem(const PlayersInventoryItem& item) {
  // Ordinary items carry their type in inventoryItemId and their own id in playersInventoryItemId.
  // Where the first names no type, the item is a pack, a token or something the mirror ignores.
  const auto type = ParseEnum<eItemType>(item.inventoryItemId);
  if (!type) return ProcessSpecialItem(item);

  const std::string& id = item.playersInventoryItemId;
  const auto warn = [&](std::string_view fault) {
    Log::Warning("[InventoryManager] {0} {1} {2}", fault, item.inventoryItemId, id);
  };
  // Rejected before anything is recorded, because RemoveItem takes the type of a recorded id
  // without checking and would throw.
  if (!ItemTypeOf(id)) return warn("Invalid Item");
  auto& owned = inventoryOwnedItemsNames[*type];
  if (std::ranges::count(owned, id) > 0) return warn("Duplicate item");
  owned.push_back(id);

  // Recorded with one copy before the count is read, so an item without a whole-number count stays
  // owned, with a warning and a count of 1.
  auto& record = itemDataListsDict.try_emplace(id, PlayerItemData{InventoryItemData::From(item), 1}).first->second;
  const Json& count = item.instanceData["count"];
  if (!count.IsInteger()) return warn("Invalid item, item has no count.");
  record.count = count.As<int>();
}

void InventoryManager::ProcessSpecialItem(const PlayersInventoryItem& item) {
  if (const auto type = ItemTypeOf(item.inventoryItemId)) {
    // Other known types arriving this way are dropped silently. Each pack entry is one unopened
    // pack, filed under its definition id.
    if (type == eItemType::PACK) TryReturnPack(item.inventoryItemId, InventoryItemData::From(item));
  } else if (IsLeaderboardToken(item.inventoryItemId)) {
    leaderboardTokens.push_back(InventoryItemData::From(item));
  }
}

void InventoryManager::RemoveItem(const std::string& playerItemId, int count) {
  const auto record = itemDataListsDict.find(playerItemId);
  if (record == itemDataListsDict.end()) return Log::Warning("[InventoryManager] Cannot Remove item {0}", playerItemId);
  int& copies = record->second.count;
  // With 5 copies, removing 2 leaves 3 and ends here. Removing 5 or more goes on to drop the
  // record and the owned id.
  if (copies > count) {
    copies -= count;
    return;
  }
  Log::Warning("[InventoryManager] Invalid Remove count {0}, request count {1} / {2}", playerItemId, count, copies);
  // The caller's id may live in either map.
  const std::string id = playerItemId;
  itemDataListsDict.erase(record);

  // Only an id that names its kind is ever recorded, though its definition may have filed it under another.
  const eItemType type = ItemTypeOf(id).value();
  const auto owned = inventoryOwnedItemsNames.find(type);
  if (owned == inventoryOwnedItemsNames.end()) {
    Log::Warning("[InventoryManager] Invalid Remove {0}, cannot find type {1} in the dictionary.", id, type);
  } else if (std::erase(owned->second, id) == 0) {
    Log::Warning("[InventoryManager] Invalid Remove {0}, cannot find type item in hashset.", id);
  } else if (owned->second.empty()) {
    // An emptied list goes too, so a type that lost its last item has no entry at all.
    inventoryOwnedItemsNames.erase(owned);
  }
}

std::optional<InventoryItemData> InventoryManager::TryGetPack(const std::string& packId) const {
  const auto* packs = packsDict.Find(packId);
  if (packs && !packs->empty()) return packs->front();
  Log::Error("[InventoryManager] No packs Available");
  return std::nullopt;
}

void InventoryManager::TryReturnPack(const std::string& packId, InventoryItemData pack) {
  if (!packsDict.ContainsKey(packId)) packsDict.Add(packId, {});
  packsDict.Find(packId)->push_back(std::move(pack));
}

Task<> InventoryManager::GetEquipItems() {
  using namespace LoadoutKeys;
  std::vector<std::string> keys{kBall, kStadium, kEmotes, kAvatar};
  for (int index = 0; index < Collection::kMaxDecks; ++index) keys.push_back(DeckAt(index));
  const Json stored = co_await Services::Get().storage.Load(keys);

  // Filled apart from the member, so a deck that cannot be read throws while myCollection still
  // has its old decks.
  Collection collection;
  for (const auto& [key, value] : stored.AsObject()) {
    // Decks that storage does not return leave no gap: the ones found are simply appended in the
    // order of the reply.
    if (key.starts_with("Deck_")) collection.decks.push_back(value.As<Deck>(JsonMode::Strict));
  }
  myCollection = std::move(collection);
  myBall = ReadStored(stored, kBall, FirstDefault(eItemType::BALL));
  myStadium = ReadStored(stored, kStadium, Stadium::Default());
  myEmotes = ReadStored(stored, kEmotes, DefaultItems().at(eItemType::EMOTE));
  myAvatar = ReadStored(stored, kAvatar, Avatar{FirstDefault(eItemType::AVATAR_FULLAVATAR)});
  // UpdateCollection validates decks against these limits, so they must be loaded before a deck is
  // saved.
  deckConfig = RemoteConfigManager::AppConfig().GetJson("DeckConfig").As<DeckConfig>();
}

}  // namespace marma
