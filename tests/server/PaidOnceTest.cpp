#include <latch>
#include <set>
#include <thread>

#include "tests/server/EconomyTest.h"

namespace marma::testing {
namespace {

/// Sends a request fifty times at once: to one server, or by turns to two on the same database.
class PaidOnceTest : public EconomyTest, public WithParamInterface<int> {
 protected:
  struct Request {
    const TestPlayer& player;
    std::string path;
    Json body = {};
  };

  /// The requests take turns.
  void Rush(const std::vector<Request>& requests) {
    constexpr int kCalls = 50;
    const std::array servers{&server.Backend(), GetParam() == 2 ? &server.Twin() : &server.Backend()};
    std::latch ready(kCalls);
    std::vector<std::jthread> callers;
    for (std::size_t call = 0; call < kCalls; ++call) {
      callers.emplace_back([&, call] {
        const Request& request = requests[call / 2 % requests.size()];
        const TestPlayer caller = request.player.At(*servers[call % 2]);
        ready.arrive_and_wait();
        EXPECT_LT(caller.Send("POST", request.path, request.body).status, 500) << request.path;
      });
    }
  }

  Holdings Gained(const TestPlayer& player, const std::string& path, const Json& body = {}) {
    return Change(player, [&] { Rush({{player, path, body}}); });
  }

  Holdings GainedBy(const std::string& function, std::string_view arguments = "null") {
    return Gained(ali, "/v1/functions/" + function, Json::Parse(arguments));
  }
};

TEST_P(PaidOnceTest, SettingUp) {
  const TestPlayer player = server.NewPlayer();
  const std::string module = "/v1/functions/Module_Collection/";
  Rush({{player, module + "InitializeNewPlayer", Json::Object({{"playerId", player.id}})},
        {player, module + "StarterBundleV2",
         Json::Object({{"purchaseId", "STARTER_ATTACKING"}, {"avatar", "AVATAR_FULLAVATAR__DEFAULT0"}})},
        {player, "/v1/functions/Module_Economy/RefreshTicketStatus"},
        {player, "/v1/functions/LeaderBoardsModule/NewUserInitialization"}});
  EXPECT_EQ(HoldingsOf(player), HoldingsOf(ali));
}

TEST_P(PaidOnceTest, Collecting) {
  Give(ali, {{"BLUEPRINT__K2", 19}});
  EXPECT_EQ(GainedBy("Module_Collection/BuyItem", R"({"playerItemId": "BALL__RETRO", "currencyId": "COIN"})"),
            (Holdings{{"COIN", -120}, {"BALL__RETRO", 1}}));
  EXPECT_EQ(GainedBy("Module_Collection/DissolveItems", R"({"dissolvedItemsCountDict": {"BALL__RETRO": 1}})"),
            (Holdings{{"TIFO", 150}, {"BALL__RETRO", -1}}));
  EXPECT_EQ(GainedBy("Module_Collection/ConvertToCard",
                     R"({"blueprintPlayerItemId": "BLUEPRINT__K2", "requestedPlayerItemId": "CARD_ACTION__K2"})"),
            (Holdings{{"BLUEPRINT__K2", -10}, {"CARD_ACTION__K2", 1}}));
  EXPECT_EQ(Gained(ali, "/v1/economy/purchases/PURCHASE_TICKET"), (Holdings{{"COIN", -250}, {"TICKET", 1}}));

  int items = 0;
  for (const auto& [id, change] :
       GainedBy("Module_PackOpening/OpenPack", Json::Object({{"packId", IdOfPack(ali)}}).Dump()))
    items += change;
  EXPECT_EQ(items, 5 - 1);
}

TEST_P(PaidOnceTest, Playing) {
  const Lobby lobby = OpenLobby(ali, "Online", &mona);
  const std::string module = "/v1/functions/Module_Economy/";
  const auto inLobby = Json::Object({{"lobbyId", lobby.id}});
  const auto score = Json::Parse(Score(0, 7, 0));
  const auto guest = Change(mona, [&] {
    const auto host = Change(ali, [&] {
      Rush({{ali, module + "StartMatch", inLobby},
            {mona, module + "StartMatch", inLobby},
            {ali, module + "ConsumeTicket"},
            {mona, module + "ConsumeTicket"}});
      ali.Ok("DELETE", "/v1/lobbies/" + lobby.id);
      Rush({{ali, module + "EndMatch", score}, {mona, module + "EndMatch", score}});
      Rush({{ali, module + "MultiplyEndMatchRewards"}, {mona, module + "MultiplyEndMatchRewards"}});
    });
    EXPECT_EQ(host, (Holdings{{"TICKET", -1}, {"COIN", 2 * 20}}));
  });
  EXPECT_EQ(guest, (Holdings{{"TICKET", -1}, {"COIN", 2 * 88}}));
}

TEST_P(PaidOnceTest, Claiming) {
  EXPECT_EQ(GainedBy("Module_DailyRewards/ClaimDailyReward"), (Holdings{{"COIN", 100}}));
  EXPECT_EQ(GainedBy("Module_Economy/AddCurrency", R"({"currencyId": "COIN", "amount": 75})"),
            (Holdings{{"COIN", 5 * 75}}));

  for (int match = 0; match < 3; ++match) Play(ali, 5, 0);
  const Objective objective = ObjectivesOf(ali).dailyObjectives.objectives.at(0);
  EXPECT_EQ(GainedBy("Module_Objectives/ClaimObjectiveGift_V2", Json::Object({{"objective", objective}}).Dump()),
            (Holdings{{objective.giftId, objective.giftValue}}));

  const Json order = ali.Ok("POST", "/v1/store/orders", Json::Object({{"productId", "marma.gems_small"}}));
  const RedeemPurchaseRequest receipt{.realMoneyPurchaseId = "GEMS_SMALL_MONEY",
                                      .receipt = Json::Parse(order["receipt"].AsString())["Payload"].AsString()};
  EXPECT_EQ(Gained(ali, "/v1/economy/receipts", receipt), (Holdings{{"GEM", 80}}));

  server.Advance(std::chrono::days(7));
  const std::string token = "LEADERBOARD_TOKEN_TOP1_WINS_BUCKET";
  EXPECT_EQ(GainedBy("Module_LeaderboardRewards/CheckLeaderboardReward"), (Holdings{{token, 1}}));
  EXPECT_EQ(Gained(ali, "/v1/economy/purchases/" + token + "_REWARDS"), (Holdings{{token, -1}, {"COIN", 1500}}));
}

TEST_P(PaidOnceTest, SettlingManyMatchesAtOnce) {
  constexpr int kPlayers = 16;
  std::vector<TestPlayer> players;
  for (int i = 0; i < kPlayers; ++i) players.push_back(NewPlayer());
  const std::array servers{&server.Backend(), GetParam() == 2 ? &server.Twin() : &server.Backend()};
  for (int match = 0; match < 2; ++match) {
    for (const TestPlayer& player : players) StartMatch(player, OpenLobby(player, "Bot"));
    std::latch ready(kPlayers);
    std::vector<std::jthread> callers;
    for (int i = 0; i < kPlayers; ++i) {
      callers.emplace_back([&, i] {
        const TestPlayer caller = players[i].At(*servers[i % 2]);
        ready.arrive_and_wait();
        EXPECT_EQ(caller.Send("POST", "/v1/functions/Module_Economy/EndMatch", Json::Parse(Score(1 + i % 3, 0))).status,
                  200);
      });
    }
  }
  // Each won twice, and scored 2, 4 or 6 goals: a board ranks them all, each in a place of their own.
  std::set<int> places;
  for (const TestPlayer& player : players) {
    const auto entry = player.Ok("GET", "/v1/leaderboards/goals_global/scores/me").As<LeaderboardEntry>();
    EXPECT_EQ(entry.score, 2 * (1 + (&player - players.data()) % 3));
    places.insert(entry.rank);
  }
  EXPECT_EQ(places.size(), kPlayers);
  EXPECT_EQ(*places.rbegin(), kPlayers - 1);
}

INSTANTIATE_TEST_SUITE_P(Servers, PaidOnceTest, Values(1, 2), PrintToStringParamName());

}  // namespace
}  // namespace marma::testing
