#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/records/CollectionReplies.h"
#include "economy/records/Deck.h"
#include "economy/records/InventoryItemData.h"
#include "economy/records/Loadout.h"
#include "platform/core/Task.h"

namespace marma {

struct PopupRequest;

/// The device's mirror of all that the player owns and has equipped. The server owns it all: each change is a call of
/// a server function, after which the mirror catches up. Reach it as `EconomyManager::InventoryManagerInstance()`.
class InventoryManager {
 public:
  /// How often an operation is sent while the server answers that it is not finished.
  static constexpr int kMaxRetriesCount = 10;
  static constexpr int kMaxPackRepeats = 5;

  explicit InventoryManager(std::function<void()> refreshCallback);

  // Screens read these and never write them. A refresh rebuilds them, so keep no reference across a wait.
  /// Cheapest first. The free defaults are not among them.
  std::map<eItemType, std::vector<std::string>> inventoryOwnedItemsNames;
  std::map<std::string, PlayerItemData> itemDataListsDict;
  /// The unopened packs, by definition id.
  SerializableDictionary<std::string, std::vector<InventoryItemData>> packsDict;
  std::vector<InventoryItemData> leaderboardTokens;

  // What the player has never chosen is the free default.
  DeckConfig deckConfig;
  Collection myCollection;
  std::string myBall;
  Stadium myStadium;
  std::vector<std::string> myEmotes;
  Avatar myAvatar;

  /// A failure leaves the mirror as it was.
  Task<> RefreshInventory();
  /// Loads the decks, the loadout and the decks' copy limits.
  Task<> GetEquipItems();

  static Task<std::vector<PlayersInventoryItem>> GetAllInventory();
  void ProcessInventory(const std::vector<PlayersInventoryItem>& items);
  void AddItem(const PlayersInventoryItem& item);
  /// From the mirror only.
  void RemoveItem(const std::string& playerItemId, int count);
  /// The first such pack, which stays in the list.
  std::optional<InventoryItemData> TryGetPack(const std::string& packId) const;
  void TryReturnPack(const std::string& packId, InventoryItemData pack);

  // These four never fail: an error comes back as a Fail envelope.
  Task<CloudResponse<std::string>> BuyItem(std::string playerItemId, std::string currencyId);
  Task<CloudResponse<CraftedCard>> ConvertBlueprints(std::string blueprintPlayerItemId);
  Task<CloudResponse<DissolveOutcome>> DissolveItems(std::map<std::string, int> copiesByItemId);
  Task<CloudResponse<PackContents>> OpenPack(std::string packId);

  // These answer Fail, without a call, when there is nothing to save. An error of the call is passed on.
  /// Validates `deck`, and so sets its state, before it returns; the save then works on a copy.
  Task<CloudResponse<Deck>> UpdateCollection(Deck& deck, int deckIndex);
  Task<CloudResponse<std::vector<std::string>>> UpdateEmotes(std::vector<std::string> emotes);
  Task<CloudResponse<Stadium>> UpdateStadium(Stadium stadium);
  Task<CloudResponse<Avatar>> UpdateAvatar(Avatar avatar);
  Task<CloudResponse<std::string>> UpdateBall(std::string ball);

  void InitAndShowNotEnoughResourcesPopup();

 private:
  void ProcessSpecialItem(const PlayersInventoryItem& item);

  std::function<void()> _refreshCallback;
  std::shared_ptr<PopupRequest> _showPopupRequest;
};

namespace InventoryServices {

/// Dissolves through the economy's "DISSOLVE..." purchases instead of the server function. Answers the currency gained.
Task<int> DissolveCards(std::vector<PlayerItemData> cards);

}  // namespace InventoryServices
}  // namespace marma
