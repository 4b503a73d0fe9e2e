/*
 * Checks the client's mirror of the player's items and loadout against the server that owns them.
 * Operations are sent to the `TestServer`, which answers from its store unless a test has queued a
 * fault or a canned reply. Each test then looks at the mirror, the returned response, the number
 * of requests or the analytics events, which are flattened to text for comparison. Grants and
 * stored values bypass the client, so a test has to refresh or run an operation before the mirror
 * can show them.
 */
#include "server/store/CloudValues.h"
#include "tests/economy/EconomyTest.h"

namespace marma::testing {
namespace {

class InventoryTest : public EconomyTest {
 protected:
  /// The collection events so far, each as "item kind event status count".
  std::vector<std::string> CollectionEvents() const {
    std::vector<std::string> lines;
    for (const auto& [name, parameters] : events) {
      if (name != "Collection_Event") continue;
      std::string line;
      for (const auto& [key, value] : parameters) {
        // The space belongs to the string branch alone, so a line ends cleanly when "Count" is the
        // last parameter, as in "BALL__FIRE BALL Buy Success 1". "Count" must hold an int and the
        // others a string, or `std::get` throws.
        line += key == "Count" ? std::to_string(std::get<int>(value)) : std::get<std::string>(value) + " ";
      }
      lines.push_back(line);
    }
    return lines;
  }

  // Writes behind the client's back; the loadout in the mirror changes at the next
  // `GetEquipItems`.
  void Store(const std::string& key, const Json& value) {
    server.Transact([&](server::Transaction& db) {
      server::cloud_values::Put(db, services.authentication.PlayerId(), key, value);
    });
  }

  // Status 2 is `Uncompleted`. After `times` such replies the server answers for itself again.
  void NeverFinish(const std::string& function, int times) {
    server.ReplyNext(function, {200, R"({"Status":2})"}, times);
  }
};

// An empty `count` leaves the member out of the instance data, which is how the tests make an item
// without a count.
PlayersInventoryItem Item(const std::string& definition, const std::string& id, std::optional<int> count = 1) {
  return {id, definition, count ? Json::Object({{"count", *count}}) : Json::Object()};
}

TEST_F(InventoryTest, SortsItemsIntoTheirPlacesAndSurvivesMalformedOnes) {
  // Mixes good entries with a repeated card, a card without a count, an id that can't be parsed
  // and a token of no known kind. None of them may stop the others from being sorted.
  inventory.ProcessInventory({Item("CARD_ACTION", "CARD_ACTION__A6", 3), Item("CARD_ACTION", "CARD_ACTION__A1", {}),
                              Item("CARD_ACTION", "CARD_ACTION__A6", 9), Item("CARD_ACTION", "nonsense"),
                              Item("PACK__GOLD", "first"), Item("PACK__GOLD", "second"), Item("OTHER_TOKEN", "ignored"),
                              Item("LEADERBOARD_WINS_TOKEN", "prize")});

  EXPECT_THAT(inventory.inventoryOwnedItemsNames,
              ElementsAre(Pair(eItemType::CARD_ACTION, ElementsAre("CARD_ACTION__A1", "CARD_ACTION__A6"))));
  // The first entry for a card wins: the later count of 9 is neither added nor taken over. A
  // missing count is read as 1.
  EXPECT_EQ(inventory.itemDataListsDict.at("CARD_ACTION__A6").count, 3);
  EXPECT_EQ(inventory.itemDataListsDict.at("CARD_ACTION__A1").count, 1);
  // Packs are kept one by one, unlike cards, so two gold packs stay two entries and the first is
  // handed out.
  EXPECT_EQ(inventory.TryGetPack("PACK__GOLD")->playersInventoryItemId, "first");
  EXPECT_THAT(inventory.packsDict.at("PACK__GOLD"), SizeIs(2));
  EXPECT_THAT(inventory.leaderboardTokens, SizeIs(1));

  // 3 - 2 leaves 1. Removing 3 from that 1 drops the card instead of going negative, and the
  // type's list disappears with its last item.
  inventory.RemoveItem("CARD_ACTION__A6", 2);
  EXPECT_EQ(inventory.itemDataListsDict.at("CARD_ACTION__A6").count, 1);
  inventory.RemoveItem("CARD_ACTION__A6", 3);
  inventory.RemoveItem("CARD_ACTION__A1", 1);
  EXPECT_THAT(inventory.itemDataListsDict, IsEmpty());
  EXPECT_THAT(inventory.inventoryOwnedItemsNames, IsEmpty());
}

TEST_F(InventoryTest, FetchesEveryPageAndKeepsTheMirrorWhenThatFails) {
  // Enough items to need more than one page.
  for (int i = 0; i < 120; ++i) Grant(fmt::format("EMOTE__E{0}", i));
  Await(inventory.RefreshInventory());
  server.FailNext("/inventory");
  EXPECT_THROW(Await(inventory.RefreshInventory()), EconomyError);
  // The full 120 shows both that the pages were joined and that the failed refresh didn't clear
  // the mirror first.
  EXPECT_THAT(inventory.inventoryOwnedItemsNames.at(eItemType::EMOTE), SizeIs(120));
}

TEST_F(InventoryTest, ReadsTheLoadoutStrictlyWithDefaultsForWhatIsMissing) {
  // The canned answer is the storage of another, fresh player, so it holds no loadout value and
  // each field has to fall back to its default.
  server.ReplyNext("/storage", {200, server.NewPlayer().Ok("GET", "/v1/storage?keys=Ball").Dump()});
  Await(inventory.GetEquipItems());
  EXPECT_THAT(inventory.myCollection.decks, IsEmpty());
  EXPECT_EQ(inventory.myBall, "BALL__DEFAULT0");
  EXPECT_EQ(inventory.myStadium, Stadium::Default());
  EXPECT_THAT(inventory.myEmotes, ElementsAre("EMOTE__DEFAULT1", "EMOTE__DEFAULT2"));

  // No "Deck_1" is stored, so this deck takes the second place in the list, index 1, behind the
  // starter deck.
  Store("Deck_2", Deck{.deckName = "third"});
  Store("Ball", "BALL__FIRE");
  Store("Stadium", Json::Object({{"Roof", "open"}}));
  // A value that is present but malformed throws; it isn't replaced by a default. The deck and the
  // ball read before it stay in the mirror.
  EXPECT_THROW(Await(inventory.GetEquipItems()), JsonError);
  EXPECT_EQ(inventory.myCollection.decks.at(1).deckName, "third");
  EXPECT_EQ(inventory.myBall, "BALL__FIRE");
}

TEST_F(InventoryTest, BuysCraftsDissolvesAndOpensPacks) {
  SetBalance("COIN", 100'000);
  EXPECT_TRUE(Await(inventory.BuyItem("BALL__FIRE", "COIN")).IsSuccess());
  EXPECT_TRUE(inventory.itemDataListsDict.contains("BALL__FIRE"));
  EXPECT_LT(balances.Coins(), 100'000);

  // The blueprints are granted on the server alone. Converting them gives the card with the same
  // suffix, and the mirror gets it through the refresh that follows.
  Grant("BLUEPRINT__T2", kBlueprintsPerCard);
  EXPECT_EQ(Await(inventory.ConvertBlueprints("BLUEPRINT__T2")).data->at("card"), "CARD_ACTION__T2");
  EXPECT_TRUE(inventory.itemDataListsDict.contains("CARD_ACTION__T2"));

  // The player owns one T2 and no T3, so the request succeeds in part: T3 is reported as failed
  // with its asked count of 2, and the reply's amount is added to the starting 400.
  const auto dissolved = Await(inventory.DissolveItems({{"CARD_ACTION__T2", 1}, {"CARD_ACTION__T3", 2}}));
  EXPECT_EQ(balances.Tifo(), 400 + dissolved.data->item2);
  EXPECT_FALSE(inventory.itemDataListsDict.contains("CARD_ACTION__T2"));

  EXPECT_THAT(Await(inventory.OpenPack("PACK__BRONZE")).data->item1, SizeIs(3));
  // The starter bundle held this one pack, so the dictionary is empty once it is opened.
  EXPECT_TRUE(inventory.packsDict.empty());
  EXPECT_THAT(CollectionEvents(),
              ElementsAre("BALL__FIRE BALL Buy Success 1", "CARD_ACTION__T2 CARD_ACTION CreateCard Success 1",
                          "CARD_ACTION__T2 CARD_ACTION Dissolve Success 1",
                          "CARD_ACTION__T3 CARD_ACTION Dissolve Fail 2", "PACK__BRONZE PACK PackOpening Success 1"));
}

TEST_F(InventoryTest, AChangeStandsWhenItsRefreshFails) {
  ExpectError("The refresh after a successful change failed");
  SetBalance("COIN", 100'000);
  Grant("BLUEPRINT__T2", kBlueprintsPerCard);
  // One fault for the refresh after each of the four changes below.
  server.FailNext("/inventory", TestServer::Fault::Unreachable, 4);

  EXPECT_TRUE(Await(inventory.BuyItem("BALL__FIRE", "COIN")).IsSuccess());
  EXPECT_TRUE(Await(inventory.ConvertBlueprints("BLUEPRINT__T2")).IsSuccess());
  // The dissolve is decided by the server's store, which holds the crafted card although the
  // client's refresh failed.
  EXPECT_TRUE(Await(inventory.DissolveItems({{"CARD_ACTION__T2", 1}})).IsSuccess());
  EXPECT_TRUE(Await(inventory.OpenPack("PACK__BRONZE")).IsSuccess());
  player.Wait(1s);
  EXPECT_FALSE(ShowsPopup());
}

TEST_F(InventoryTest, GivesUpOnAnOperationThatNeverFinishes) {
  // Twice as many replies as needed, so the 10 requests counted below are the client's own limit
  // and not the end of the queue.
  NeverFinish("BuyItem", 20);
  EXPECT_EQ(Await(inventory.BuyItem("BALL__FIRE", "COIN")).message, "Can't buy items");
  EXPECT_EQ(server.CountRequests("BuyItem"), 10);
  EXPECT_THAT(CollectionEvents(), IsEmpty());

  NeverFinish("/OpenPack", 8);
  EXPECT_EQ(Await(inventory.OpenPack("PACK__BRONZE")).status, eResponseStatus::Uncompleted);
  // Unlike the purchase above, a pack opening that is given up leaves events behind, six in this
  // case.
  EXPECT_THAT(CollectionEvents(), SizeIs(6));
  player.WaitFor("PopupButton0");
  // Giving up didn't cost the player the pack: a second call still opens it.
  EXPECT_TRUE(Await(inventory.OpenPack("PACK__BRONZE")).IsSuccess());
}

TEST_F(InventoryTest, ARefusedOrBrokenPurchaseComesBackAsAFailureWithAPopup) {
  SetBalance("COIN", 0);
  EXPECT_EQ(Await(inventory.BuyItem("BALL__FIRE", "COIN")).statusCode, eStatusCode::NotEnoughResources);
  player.Tap("PopupButton0");
  // The first popup must be gone, or the wait at the end would find it instead of the second one.
  player.WaitUntilGone("PopupButton0");

  ExpectError("Couldn't buy items");
  server.FailNext("BuyItem");
  // A request that fails outright is turned into a response with code `None`; the caller sees no
  // exception.
  EXPECT_EQ(Await(inventory.BuyItem("BALL__FIRE", "COIN")).statusCode, eStatusCode::None);
  player.WaitFor("PopupButton0");
}

TEST_F(InventoryTest, SavesOnlyADeckThatIsValidAndChanged) {
  // `Clone` resets the state to `UnValid`. That it reads `Completed` afterwards shows that
  // `UpdateCollection` validates the deck passed in and writes the state back, even when it
  // refuses to save.
  Deck deck = inventory.myCollection.decks.at(0).Clone();
  EXPECT_EQ(Await(inventory.UpdateCollection(deck, 0)).message, "Deck is invalid or unchanged");
  EXPECT_EQ(deck.deckState, eDeckState::Completed);

  // The same deck counts as a change here because slot 1 doesn't hold it yet.
  EXPECT_TRUE(Await(inventory.UpdateCollection(deck, 1)).IsSuccess());
  deck.Remove("CARD_ACTION__A1");
  EXPECT_TRUE(Await(inventory.UpdateCollection(deck, 1)).IsSuccess());
  EXPECT_TRUE(inventory.myCollection.decks.at(1).Equals(deck));
  // The second save kept the card back, so only the first one reports it as equipped.
  EXPECT_THAT(CollectionEvents(), ElementsAre("CARDBACK__DEFAULT0 CARDBACK Equip Success 1"));

  deck.cardBackItemDataId.clear();
  EXPECT_FALSE(Await(inventory.UpdateCollection(deck, 1)).IsSuccess());
  // The unchanged deck and the one without a card back were both turned down before a request was
  // sent.
  EXPECT_EQ(server.CountRequests("UpdateCollection"), 2);
}

TEST_F(InventoryTest, EquipsOnlyWhatChangedAndTheServerAllows) {
  // The same two emotes in another order are no change.
  EXPECT_FALSE(Await(inventory.UpdateEmotes({"EMOTE__DEFAULT2", "EMOTE__DEFAULT1"})).IsSuccess());
  EXPECT_FALSE(Await(inventory.UpdateStadium(inventory.myStadium)).IsSuccess());
  EXPECT_FALSE(Await(inventory.UpdateAvatar(inventory.myAvatar)).IsSuccess());
  EXPECT_EQ(server.CountRequests("/Update"), 0);
  // The player doesn't own this ball. The refusal must leave the mirror at the old one, so it
  // can't be updated ahead of the reply.
  EXPECT_FALSE(Await(inventory.UpdateBall("BALL__FIRE")).IsSuccess());
  EXPECT_EQ(inventory.myBall, "BALL__DEFAULT0");

  // Granted without a refresh: the mirror doesn't list these items, yet equipping them works
  // because the server judges ownership.
  for (const auto* item : {"BALL__FIRE", "EMOTE__KING", "STADIUM_DECK__WOOD"}) Grant(item);
  Stadium stadium = inventory.myStadium;
  stadium.deck = "STADIUM_DECK__WOOD";
  Await(inventory.UpdateBall("BALL__FIRE"));
  Await(inventory.UpdateEmotes({"EMOTE__DEFAULT1", "EMOTE__KING"}));
  Await(inventory.UpdateStadium(stadium));
  Await(inventory.UpdateAvatar({"AVATAR_FULLAVATAR__DEFAULT1"}));

  EXPECT_EQ(inventory.myBall, "BALL__FIRE");
  EXPECT_THAT(inventory.myEmotes, Contains("EMOTE__KING"));
  EXPECT_EQ(inventory.myStadium, stadium);
  EXPECT_EQ(inventory.myAvatar.fullAvatar, "AVATAR_FULLAVATAR__DEFAULT1");
  // Events name just the parts that are new. `EMOTE__DEFAULT1` was already equipped and the rest
  // of the stadium is unchanged, so neither appears.
  EXPECT_THAT(CollectionEvents(), ElementsAre("BALL__FIRE BALL Equip Success 1", "EMOTE__KING EMOTE Equip Success 1",
                                              "STADIUM_DECK__WOOD STADIUM_DECK Equip Success 1",
                                              "AVATAR_FULLAVATAR__DEFAULT1 AVATAR_FULLAVATAR Equip Success 1"));
}

TEST_F(InventoryTest, DissolvingByPurchasesAddsUpTheirRewards) {
  // One reply for each of the two cards, 25 + 25 = 50. The third dissolve finds no canned reply
  // left and fails on the server.
  server.ReplyNext("DISSOLVECARD_ACTION", {200, R"({"rewards":{"Currency":[{"Id":"TIFO","Amount":25}]}})"}, 2);
  const PlayerItemData card = inventory.itemDataListsDict.at("CARD_ACTION__A1");
  EXPECT_EQ(Await(InventoryServices::DissolveCards({card, card})), 50);
  EXPECT_THROW(Await(InventoryServices::DissolveCards({card})), EconomyError);
}

}  // namespace
}  // namespace marma::testing
