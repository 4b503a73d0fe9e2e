#pragma once

#include "economy/EconomyManager.h"
#include "menus/collection/grids/UIStack.h"
#include "server/store/Inventory.h"
#include "server/store/Progress.h"
#include "tests/journeys/Journey.h"

namespace marma::testing {

/// A player's ways through the collection, and what the server says they own.
class Collector {
 public:
  Collector(Player& player, TestServer& server, std::string playerId)
      : _player(player), _server(server), _id(std::move(playerId)) {}

  /// On the server only: the game learns of it when the collection is first opened.
  void Grant(const std::string& itemId, int copies = 1) const {
    const eItemType type = ItemTypeOf(itemId).value();
    const bool isPack = type == eItemType::PACK;
    const server::inventory::Instance item{isPack ? "gift-" + itemId : itemId,
                                           isPack ? itemId : std::string(NameOf(type)), copies};
    _server.Transact([&](server::Transaction& db) { server::inventory::Add(db, _id, item, _server.Now()); });
  }

  int Copies(const std::string& itemId) const {
    const auto item =
        _server.Transact([&](server::Transaction& db) { return server::inventory::Find(db, _id, itemId); });
    return item ? item->count : 0;
  }

  int Balance(const std::string& currency) const {
    return _server.Transact(
        [&](server::Transaction& db) { return server::progress::FindWallet(db, _id).Balance(currency); });
  }

  /// As the game would load it at its next start.
  const InventoryManager& Stored() const {
    Await(EconomyManager::InventoryManagerInstance().GetEquipItems());
    return EconomyManager::InventoryManagerInstance();
  }

  /// From anywhere that has the tab bar or the back bar.
  void OpenTab(const std::string& tab) const {
    _player.Wait(500ms);
    _player.Tap(_player.CanTap("BackButton") ? "BackButton" : "CollectionTab");
    _player.Tap(tab + "Toggle");
  }

  void Open(const std::string& tab, const std::string& screen) const {
    OpenTab(tab);
    _player.Tap(screen + "Button");
    _player.WaitUntilGone("Collection");
  }

  void Pick(const std::string& item, int times = 1) const {
    _player.ScrollTo(item);
    for (int tap = 0; tap < times; ++tap) _player.Tap(item);
  }

  /// Presses the card panel's button.
  void Confirm() const {
    _player.Tap("AddToDeckButton");
    _player.WaitUntilGone("CardDetailsPanel");
  }

  void Buy(const std::string& item) const {
    Pick(item);
    _player.Tap("AddToDeckButton");
    _player.WaitFor("AddToDeckButton/RTLButtonText");
    Confirm();
  }

  void AddToDeck(const std::string& card) const {
    Pick(GridOf(card) + "/CARD_ACTION__" + card);
    Confirm();
  }

  /// Into the deck that is open: twelve of the attacking starter cards.
  void AddTwelveCards() const {
    for (const char* card : {"A1", "A1", "A2", "A2", "A3", "A4", "A5", "A5", "A6", "A8", "A9", "T1"}) AddToDeck(card);
  }

  bool IsOn(const std::string& button) const { return _player.WaitFor<Selectable>(button).IsInteractable(); }

  void Save(const std::string& button = "SaveButton") const {
    _player.Tap(button);
    _player.WaitUntil([&] { return !IsOn(button); }, "the choice to be saved");
  }

 private:
  static std::string GridOf(const std::string& card) {
    return card[0] == 'A' ? "AttackingGrid" : card[0] == 'T' ? "TacticalGrid" : "KnowledgeGrid";
  }

  Player& _player;
  TestServer& _server;
  std::string _id;
};

}  // namespace marma::testing
