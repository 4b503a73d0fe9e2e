/*
 * Drives a server's economy partly by a player's requests and partly by transactions straight on
 * the server's database, so that a test can hand out or take away holdings without a request for
 * it. Both ways meet in the same stored balances and items, which the helpers read back by
 * request. A match needs its steps in order: open a lobby, start the match with that lobby's id,
 * then end it with a score. After each test the teardown compares stored totals with the rows they
 * sum up, so a test can fail there though its own expectations held.
 */
#include "tests/server/EconomyTest.h"

#include "server/economy/Account.h"
#include "server/store/Balances.h"
#include "server/store/CloudValues.h"
#include "server/store/Progress.h"

namespace marma::testing {

using server::Transaction;

void EconomyTest::TearDown() {
  EXPECT_THAT(server.Transact([](Transaction& db) {
    // COALESCE turns the sum of no entries into 0. Without it the sum would be NULL, the
    // comparison would not be true, and a balance of 5 with no ledger entry at all would go
    // unnoticed.
    return db.All<std::string>(R"(SELECT currency_id FROM balances WHERE balance <> (SELECT COALESCE(SUM(amount), 0)
                                  FROM ledger WHERE player_id = balances.player_id AND currency_id = balances.currency_id))");
  }),
              IsEmpty());
  // Every board's count of players by score is what its scores say.
  EXPECT_THAT(server.Transact([](Transaction& db) {
    // Two halves are needed because each groups the rows of one table and cannot see what exists
    // only in the other. Three players at a score without a tally give 3 <> 0 in the first; a
    // tally of 2 for a score that nobody has gives 2 <> 0 in the second. The tallies of one score
    // are summed, so it may be spread over several rows.
    return db.All<std::string, std::int64_t>(R"(
        SELECT board, score FROM scores AS own GROUP BY board, season, bucket, score
        HAVING COUNT(*) <> (SELECT COALESCE(SUM(players), 0) FROM score_tallies AS tally WHERE tally.board = own.board
                            AND tally.season = own.season AND tally.bucket = own.bucket AND tally.score = own.score)
        UNION ALL
        SELECT board, score FROM score_tallies AS tally GROUP BY board, season, bucket, score
        HAVING SUM(players) <> (SELECT COUNT(*) FROM scores AS own WHERE own.board = tally.board
                                AND own.season = tally.season AND own.bucket = tally.bucket AND own.score = tally.score))");
  }),
              IsEmpty());
}

// Runs while the fixture is still being constructed, as the initializer of its players, so it may
// use only members declared before them, such as `server`.
TestPlayer EconomyTest::NewPlayer() {
  TestPlayer player = server.NewPlayer();
  player.Call("Module_Collection", "InitializeNewPlayer", Json::Object({{"playerId", player.id}}));
  Call(player, "Module_Collection/StarterBundleV2",
       R"({"purchaseId": "STARTER_ATTACKING", "avatar": "AVATAR_FULLAVATAR__DEFAULT1"})");
  return player;
}

void EconomyTest::Give(const TestPlayer& player, const std::vector<ItemQuantity>& gifts) {
  // The account lives for one transaction only, so each call reads the player's holdings afresh.
  server.Transact([&](Transaction& db) { server::Account(economy, db, player.id, server.Now()).Grant(gifts, "test"); });
}

void EconomyTest::SpendAllTickets(const TestPlayer& player) {
  server.Transact([&](Transaction& db) {
    server::Account account(economy, db, player.id, server.Now());
    // Asks the account for its count first and pays just that, so the payment matches whatever the
    // player holds at the server's present time.
    account.Pay({{"TICKET", account.Tickets().currentTickets}}, "test");
  });
}

Holdings EconomyTest::HoldingsOf(const TestPlayer& player) {
  Holdings held;
  for (const auto& [id, balance] : player.Ok("GET", "/v1/economy/balances").As<GetBalancesResult>().balances) {
    held[id] = static_cast<int>(balance);
  }
  for (const auto& item : player.Ok("GET", "/v1/economy/inventory").As<GetInventoryResult>().items) {
    // An item whose id names an item type says only what kind it is, so it is held under the
    // player's own id for it. Others are held under their definition, where += adds up several
    // instances: two packs of one definition with a count of 1 each come to 2.
    const bool stacks = ParseEnum<eItemType>(item.inventoryItemId).has_value();
    held[stacks ? item.playersInventoryItemId : item.inventoryItemId] += item.instanceData["count"].As<int>();
  }
  return held;
}

Holdings EconomyTest::Change(const TestPlayer& player, const std::function<void()>& action) {
  const Holdings before = HoldingsOf(player);
  action();
  Holdings change = HoldingsOf(player);
  // Indexing adds a missing id at 0, so what was used up entirely counts as a loss: 5 before and
  // no entry after gives -5. Walking `before` while changing the other map keeps the loop's
  // iterators valid.
  for (const auto& [id, amount] : before) change[id] -= amount;
  std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
  return change;
}

Json EconomyTest::Stored(const TestPlayer& player, std::string_view key) {
  // A key that was never stored gives a null Json instead of a failure.
  return server.Transact(
      [&](Transaction& db) { return server::cloud_values::Find(db, player.id, key).value_or(Json()); });
}

Reply EconomyTest::Send(const TestPlayer& player, const std::string& function, std::string_view arguments) {
  return player.Send("POST", "/v1/functions/" + function, Json::Parse(arguments));
}

Json EconomyTest::Call(const TestPlayer& player, const std::string& function, std::string_view arguments) {
  return player.Ok("POST", "/v1/functions/" + function, Json::Parse(arguments));
}

std::string EconomyTest::IdOfPack(const TestPlayer& player) {
  for (const auto& item : player.Ok("GET", "/v1/economy/inventory").As<GetInventoryResult>().items) {
    // Takes the first pack in the order of the reply, so with several packs a test should not
    // count on which one it gets.
    if (item.inventoryItemId.starts_with("PACK__")) return item.playersInventoryItemId;
  }
  throw std::runtime_error("The player has no pack.");
}

Lobby EconomyTest::OpenLobby(const TestPlayer& host, const std::string& type, const TestPlayer* guest) {
  const CreateLobbyRequest request{.name = "Lobby",
                                   .isPrivate = type == "Custom" || type == "Tutorial",
                                   .data = {{"t", {type}}, {"ConfigKey", {"Default_Match"}}},
                                   .playerData = {{"DeckIndex", {"0"}}}};
  const auto lobby = host.Ok("POST", "/v1/lobbies", request).As<Lobby>();
  // The guest joins after the lobby was read, so the returned lobby does not list it yet. Both
  // players bring the same deck index, 0.
  if (guest) guest->Ok("POST", "/v1/lobbies/join-by-code", JoinByCodeRequest{lobby.lobbyCode, request.playerData});
  return lobby;
}

Json EconomyTest::StartMatch(const TestPlayer& player, const Lobby& lobby) {
  return player.Call("Module_Economy", "StartMatch", Json::Object({{"lobbyId", lobby.id}}));
}

std::string EconomyTest::Score(int host, int guest, int concedeId) {
  // The host answers every question right, the eighth that was never asked included.
  const std::vector turns(8, Json::Parse(R"({"Answers": [0, 1]})"));
  // The host's score comes first: Score(3, 1) gives a CumulativeScore of [3,1].
  const auto state = Json::Object({{"CumulativeScore", std::array{host, guest}}, {"TurnStates", turns}});
  return Json::Object({{"matchState", state}, {"concedeId", concedeId}}).Dump();
}

EndMatchResult EconomyTest::Play(const TestPlayer& player, int scored, int conceded, const std::string& type) {
  // The reply to the start is not needed, but the start itself must come before the end, whose
  // arguments name no lobby. Only the first result of the reply is read.
  StartMatch(player, OpenLobby(player, type));
  return Call(player, "Module_Economy/EndMatch", Score(scored, conceded)).AsArray().at(0).As<EndMatchResult>();
}

ObjectiveContainer EconomyTest::ObjectivesOf(const TestPlayer& player) {
  return Call(player, "Module_Objectives/GetActiveObjectives_V2").As<ObjectiveContainer>();
}

TEST_F(EconomyTest, ABalanceThatCannotTakeAChangeKeepsItsLedgerEntryOut) {
  const auto change = [&](const char* currency, int amount) {
    // Each change has a transaction of its own, so one that throws cannot take an earlier,
    // accepted one with it.
    server.Transact([&](Transaction& db) { server::balances::Change(db, ali.id, currency, amount, "test", {}); });
  };
  const auto entries = [&](const char* currency) {
    return server.Transact([&](Transaction& db) {
      return *db.One<int>("SELECT COUNT(*) FROM ledger WHERE player_id = ? AND currency_id = ?", ali.id, currency);
    });
  };
  // Never started, below 0, beyond 32 bits.
  EXPECT_ANY_THROW(change("NEVER_HELD", -1));
  // From 5, a change of -6 would give -1 and the largest 32-bit number would give 2147483652, so
  // both throw. Then -5 reaches exactly 0, which is allowed. Only +5 and -5 leave entries, hence
  // 2.
  change("SAVED", 5);
  EXPECT_ANY_THROW(change("SAVED", -6));
  EXPECT_ANY_THROW(change("SAVED", std::numeric_limits<std::int32_t>::max()));
  change("SAVED", -5);
  EXPECT_EQ(entries("NEVER_HELD"), 0);
  EXPECT_EQ(entries("SAVED"), 2);
}

TEST_F(EconomyTest, AnAccountCountsItsOwnChangesWithinOneTransaction) {
  constexpr int kLargest = std::numeric_limits<std::int32_t>::max();
  server.Transact([&](Transaction& db) {
    server::Account account(economy, db, ali.id, server.Now());
    const int tickets = account.Tickets().currentTickets;
    // The first gift fills the coins to the largest balance, 2147483647, so nothing of the second
    // fits and its amount is reported as 0. The results stand in the order of the gifts, which
    // makes index 1 the second one.
    const auto given = account.Grant({{"COIN", kLargest}, {"COIN", 1}, {"TICKET", 1}}, "test");
    EXPECT_EQ(given.currency.at(1).amount, 0);
    // Paying the whole balance succeeds only if the account counts the gift made a moment ago; the
    // next coin fails only if it counts this payment too.
    EXPECT_TRUE(account.Pay({{"COIN", kLargest}}, "test"));
    EXPECT_FALSE(account.Pay({{"COIN", 1}}, "test"));
    EXPECT_EQ(account.Tickets().currentTickets, tickets + 1);
    EXPECT_TRUE(account.Pay({{"TICKET", tickets + 1}}, "test"));
    EXPECT_EQ(account.Tickets().currentTickets, 0);
  });
  // Read in a new transaction, so this checks what was stored and not what the account object
  // remembered.
  EXPECT_EQ(server.Transact([&](Transaction& db) { return server::progress::FindWallet(db, ali.id).Balance("COIN"); }),
            0);
}

}  // namespace marma::testing
