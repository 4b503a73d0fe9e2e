/*
 * Plays whole matches against the bot on a test server, then tests the bot and the match outcome
 * by themselves. The match tests start a search, wait for a round or the result, and compare what
 * the view showed with what the server was asked, charged and paid. Many of them inject server
 * faults, because a match whose settlement fails is kept in the preferences and must be settled or
 * turned down before the next lobby. The bot's own tests call it directly, with a scripted view
 * giving the human's answers.
 */
#include "economy/MatchSettlement.h"
#include "economy/records/Deck.h"
#include "netmatch/MatchOutcome.h"
#include "netmatch/bot/BotNetworkObject.h"
#include "netmatch/matchmaking/LobbyManager.h"
#include "platform/device/Preferences.h"
#include "rules/CardsSosList.h"
#include "shell/SceneTransitionManager.h"
#include "tests/netmatch/MatchTest.h"

namespace marma::testing {
namespace {

using Fault = TestServer::Fault;
using BotMatch = MatchTest;

TEST_F(BotMatch, ALonePlayerGetsTheBotAfterTheSearchTimeAndCanPlayAgain) {
  for (int match = 1; match <= 2; ++match) {
    // Searching twice in a row must not count twice: the totals checked below rise by one charge
    // and one payment a match.
    game.Search(10);
    game.Search(10);
    player.Wait(10s);
    EXPECT_TRUE(game.Home().IsMatchMaking());
    AwaitRound(1);
    EXPECT_EQ(LobbyManager::Instance().Value("t"), "Bot");
    EXPECT_THAT(View().PlayersMatchData()[0].playerName, StartsWith("Ali"));

    AwaitResult();
    // One line for each of the seven turns.
    EXPECT_THAT(View().lines, SizeIs(7));
    EXPECT_THAT(View().shown, AllOf(Contains("Turn 7").Times(1), Contains("Results 7").Times(1), Contains("Summon 1")));
    EXPECT_THAT(ChargedAndPaid(me), Pair(match, match));

    SceneTransitionManager::ShutDownAndRestart();
    player.Wait(1s);
    // The count is taken a second after the restart, so a heartbeat already on its way does not
    // disturb it. From then on twenty seconds must pass without another, which shows that the old
    // lobby is no longer kept alive.
    const int heartbeats = server.CountRequests("heartbeat");
    player.Wait(20s);
    EXPECT_EQ(server.CountRequests("heartbeat"), heartbeats);
  }
}

TEST_F(BotMatch, ConcedingEndsTheMatchAtOnceAndOnce) {
  game.Search(1);
  AwaitRound(3);
  // With an answer time of 10,000 s the turn cannot finish by itself, so it is the concession that
  // ends the match.
  View().answer.resultTime = 1e4f;
  server.FailNext("EndMatch", Fault::Silence);
  game.Concede();
  player.Wait(1s);
  // The second concession comes while the first request is still unanswered, and must not send
  // another.
  game.Concede();
  player.Wait(5s);
  EXPECT_EQ(server.CountRequests("EndMatch"), 1);
  EXPECT_THAT(View().shown, Not(Contains("Turn 5")));

  // The server never answered, so it is asked again while the result waits.
  EXPECT_THAT(AwaitResult(), ElementsAre(0, 7));
  EXPECT_THAT(View().shown, IsSupersetOf({"Settling", "Settled"}));
  EXPECT_EQ(server.CountRequests("EndMatch"), 2);
  // The server was asked twice but charged and paid once, so repeating the request is harmless to
  // the balance.
  EXPECT_THAT(ChargedAndPaid(me), Pair(1, 1));
}

TEST_F(BotMatch, AKeptMatchIsSettledBeforeTheNextLobbyWhichWaitsForIt) {
  // The server settles a player's newest match only: once the player is in another lobby, the kept one is out of reach.
  server.FailNext("EndMatch", Fault::ServerError, 100);
  // With a hundred failures queued, the attempts during this match and the next search fail alike
  // until the faults are cleared.
  game.Search(1);
  player.WaitUntil([&] { return player.Reads("نتيجتك محفوظة"); }, "the word that the match is kept");
  player.Tap("PopupButton0");
  player.Wait(1s);

  const int searches = server.CountRequests("quick-join");
  game.Search(1);
  GoHomeBy(ePopupDetail::ServerUnreachable);
  // The search gave up before quick-join. Had it gone on, the player would have entered a new
  // lobby and lost the kept match.
  EXPECT_EQ(server.CountRequests("quick-join"), searches);
  EXPECT_TRUE(Preferences::HasKey("UnsettledMatch"));

  server.ClearFaults();
  game.Search(1);
  AwaitResult();
  EXPECT_FALSE(Preferences::HasKey("UnsettledMatch"));
  // Two of each: the kept match, settled at the start of this search, and the match just played.
  EXPECT_THAT(ChargedAndPaid(me), Pair(2, 2));
}

TEST_F(BotMatch, AKeptMatchThatTheServerTurnsDownIsDroppedBeforeTheNextLobby) {
  // Not this player's newest match, as far as the server knows.
  Preferences::SetString("UnsettledMatch", ToJson(UnsettledMatch{me, "an-earlier-lobby", MatchState{}, kNone}));
  game.Search(10);
  player.WaitUntil([] { return WasLogged("Create Lobby Ended."); }, "the lobby");
  EXPECT_FALSE(Preferences::HasKey("UnsettledMatch"));
  EXPECT_TRUE(game.Home().IsMatchMaking());
}

TEST_F(BotMatch, AKeptMatchIsDroppedOnlyWhenTheServerHasTurnedItDown) {
  // The status class alone does not decide: 409 and 400 drop the match, while 401, 429 and 408
  // keep it although they are 4xx as well. The 408 also has a body that is not JSON.
  const std::pair<HttpResponse, bool> replies[] = {
      {{409, R"({"code":409,"message":"The player has not started a match."})"}, true},
      {{400, R"({"code":400,"message":"concedeId must be -1, 0 or 1."})"}, true},
      // None of these is an answer to the match: each is to be asked again.
      {{401, R"({"code":401,"message":"The access token is missing, unknown or expired."})"}, false},
      {{429, R"({"code":429,"message":"Too many requests.","retryAfter":2})"}, false},
      {{408, "<html><body>Request Timeout</body></html>"}, false},
      {{500, R"({"code":500,"message":"The server failed."})"}, false},
  };
  for (const auto& [reply, isDropped] : replies) {
    Preferences::SetString("UnsettledMatch", ToJson(UnsettledMatch{me, "an-earlier-lobby", MatchState{}, kNone}));
    // Twice, for a refused token is renewed and the request sent again.
    server.ReplyNext("EndMatch", reply, 2);
    const Task<> settling = MatchSettlement::SettleKept();
    player.WaitUntil([&] { return settling.IsDone(); }, "the server's reply");
    // Unequal means that the key is there exactly when the match was not to be dropped.
    EXPECT_NE(Preferences::HasKey("UnsettledMatch"), isDropped) << "after a " << reply.status;
    // Where the request was not repeated, the second queued reply is left over and would answer
    // the next case.
    server.ClearFaults();
  }
}

TEST_F(BotMatch, NoLobbyIsEnteredWhileAKeptMatchIsOnItsWayToTheServer) {
  Preferences::SetString("UnsettledMatch", ToJson(UnsettledMatch{me, "an-earlier-lobby", MatchState{}, kNone}));
  server.FailNext("EndMatch", Fault::Silence);
  // Settling is started on its own and meets silence, so the search below finds it still under
  // way.
  const Task<> settling = MatchSettlement::SettleKept();
  game.Search(10);
  player.Wait(5s);
  EXPECT_FALSE(WasLogged("Create Lobby Ended.")) << "the kept match might yet be taken for this lobby's";
  player.WaitUntil([] { return WasLogged("Create Lobby Ended."); }, "the lobby");
  // Once the lobby exists the settling has ended, which is the order this test is about.
  EXPECT_TRUE(settling.IsDone());
  AwaitResult();
}

TEST_F(BotMatch, StartMatchIsRepeatedUntilTheServerHearsIt) {
  server.FailNext("StartMatch", Fault::Unreachable, 2);
  game.Search(1);
  AwaitResult();
  // Two attempts that never reach the server and a third that does.
  EXPECT_EQ(server.CountRequests("StartMatch"), 3);
}

TEST_F(BotMatch, EveryFailureEndsInItsPopupWithAWayHome) {
  AllowError("The search failed");
  const std::tuple<const char*, Fault, ePopupDetail> failures[] = {
      {"quick-join", Fault::Unreachable, ePopupDetail::PlayerDisconnected},
      {"UpdatePlayersDataModified", Fault::Unreachable, ePopupDetail::PlayerDisconnected},
      {"UpdatePlayersDataModified", Fault::ServerError, ePopupDetail::UnexpectedError},
  };
  for (const auto& [route, fault, popup] : failures) {
    server.FailNext(route, fault);
    game.Search(1);
    GoHomeBy(popup);
    // A failed search must leave no lobby behind, including when the failure comes after the lobby
    // was joined.
    EXPECT_FALSE(LobbyManager::Instance().Lobby());
  }

  ExpectError("There is no match configuration");
  MasterManagerSO::MatchConfigs().clear();
  game.Search(1);
  GoHomeBy(ePopupDetail::UnexpectedError);
  // None of the four failed searches may cost the player anything.
  EXPECT_THAT(ChargedAndPaid(me), Pair(0, 0));
}

TEST_F(BotMatch, AnErrorInTheRulesIsShownAndSettlesNothing) {
  game.Search(1);
  AwaitRound(1);
  ExpectError("The match cannot go on");
  // Emptying the card list in the middle of a match makes the rules fail on their next look at a
  // card. The player gets the error popup, and no result is sent.
  MasterManagerSO::cardsSOsList().cardSoDictionary.clear();
  GoHomeBy(ePopupDetail::UnexpectedError);
  EXPECT_EQ(server.CountRequests("EndMatch"), 0);
}

/// A stranger who joins the lobby but never comes to the relay leaves this device hosting there alone, and so playing
/// the bot there, until the relay lets its seat go.
class LapsedSeat : public MatchTest {
 protected:
  static constexpr auto kIdleLimit = 3s;

  // The short idle limit lets the seat lapse within the test, and well before the fifteen seconds
  // that the stranger is given.
  LapsedSeat() : MatchTest([](server::Options& options) { options.relay.idleLimit = kIdleLimit; }) {}

  void MeetTheSilentStranger() {
    // The long search time keeps the bot from arriving through an ordinary search timeout before
    // the stranger has joined.
    game.Search(600);
    player.WaitUntil([] { return WasLogged("Create Lobby Ended."); }, "the lobby");
    // The stranger joins through the server's interface alone; with no device behind the request,
    // nobody ever connects to the relay.
    server.NewPlayer().Ok("POST", "/v1/lobbies/quick-join", QuickJoinRequest{.playerData = {{"DeckIndex", {"0"}}}});
    player.WaitUntil([] { return LobbyManager::Instance().Value("j").has_value(); }, "the join code");
  }

  bool HasLapsed() {
    return server.Transact([&](server::Transaction& db) {
      // Takes the newest allocation, since the second case runs with the first one's row still in
      // the table.
      return db.One<bool>("SELECT closed FROM allocations WHERE host_id = ? ORDER BY created_at DESC LIMIT 1", me) ==
             true;
    });
  }
};

TEST_F(LapsedSeat, LeavesTheBotMatchToBePlayedOutAndPaidOnce) {
  const struct {
    const char* when;
    bool beforeTheBot;
  } cases[] = {{"while the stranger is awaited", true}, {"in the match", false}};
  int matches = 0;
  for (const auto& [when, beforeTheBot] : cases) {
    SCOPED_TRACE(when);
    MeetTheSilentStranger();
    if (beforeTheBot) {
      // The stranger has fifteen seconds to come; here the seat goes before them.
      player.pace = 3;
      player.WaitUntil([&] { return HasLapsed(); }, "the lapse");
      // Proves that the seat went while the stranger was still awaited, not after the wait had
      // been given up.
      EXPECT_FALSE(WasLogged("not responding"));
      player.pace.reset();
      AwaitRound(1);
    } else {
      AwaitRound(1);
      // If the seat had gone already, this case would just repeat the first one.
      ASSERT_FALSE(HasLapsed());
      player.pace = 1;
      player.WaitUntil([&] { return HasLapsed(); }, "the lapse");
      player.pace.reset();
    }
    EXPECT_EQ(LobbyManager::Instance().Value("t"), "Bot");
    EXPECT_THAT(AwaitResult(), SizeIs(2));
    EXPECT_THAT(View().lines, SizeIs(7));
    // The server's counts run on over both cases, so the expected totals grow with them.
    ++matches;
    EXPECT_THAT(ChargedAndPaid(me), Pair(matches, matches));
    EXPECT_EQ(server.CountRequests("EndMatch"), matches);
    SceneTransitionManager::ShutDownAndRestart();
    player.Wait(1s);
    // The next case waits for the same lobby message and would otherwise find the old one at once.
    ForgetLog();
  }
}

class Bot : public RuntimeTest {
 protected:
  Bot() {
    NetworkManager::Get().SetRoute(NetworkAddress{"127.0.0.1", 0});
    NetworkManager::Get().StartHost();
    bot.SetView(view);
  }

  ScriptedView view;
  // Id 1 is the number that follows the steps recorded in the view, as in "ChooseCard 1".
  BotNetworkObject bot{{.id = 1}};
};

TEST_F(Bot, RacesTheHumanForTheAnswer) {
  const struct {
    float skill;
    InputResult human;
    int penalty;
    InputResult reply;
    Seconds after;
  } cases[] = {
      {1.5f, {kCorrectAnswer, 2.1f}, 0, {kNone, 6}, 2.1s},
      {1.5f, {2, 2.1f}, 0, {kCorrectAnswer, 6}, 6s},
      {0, {kCorrectAnswer, 7}, 0, {1, 6}, 6s},
      {1.5f, {kNone, 10}, 12, {kCorrectAnswer, 12}, 12s},
  };
  // The bot plans to answer at 0.6 of the 10 s timer, so at 6 s. A right human answer at 2.1 s
  // makes it give up then, though its reply still carries the 6; a wrong one lets it answer at 6
  // s. With skill 0 it picks the wrong answer, and the human's 7 s come too late to matter. In the
  // last case the 12 s penalty outlasts the plan and moves the answer to 12 s.
  for (const auto& [skill, human, penalty, reply, after] : cases) {
    bot.SetConfig({{{eQuestionDifficulty::VeryEasy, {skill, 0.6f, 0.6f}}}});
    view.answer = human;
    const Seconds start = Clock::Now();
    EXPECT_EQ(Await(bot.ShowQuestionAndGetAnswer({R"({"answer":["a","b"]})", 10, 1, {}, 2, penalty}, true)), reply);
    EXPECT_NEAR((Clock::Now() - start).count(), after.count(), 0.1);
  }
}

TEST_F(Bot, PlaysOnlyWhatItMayAndShowsNoWholeScreenStep) {
  using enum CardPlayState;
  // NotActivated still counts as a card that may be played; NotPlayable does not, and with nothing
  // else in hand the bot answers kNone.
  EXPECT_EQ(Await(bot.ChooseCardFromHand({{{1, 1, NotPlayable}, {2, 1, NotActivated}}}, true)).result, 2);
  EXPECT_EQ(Await(bot.ChooseCardFromHand({{{1, 1, NotPlayable}}}, true)).result, kNone);
  EXPECT_THAT(Await(bot.ChooseFromChoices(eChoiceType::Teams, {4, 5}, false)).result, AnyOf(4, 5));
  // The bot takes its time over the choices: two seconds for either hand, even the one without a
  // playable card, and three for the option.
  EXPECT_NEAR(Clock::Now().count(), 2 + 2 + 3, 0.2);
  bot.StartNewTurn(1);
  // Starting the turn adds no entry, since the bot shares the human's view and a step that fills
  // the screen is not its to show.
  EXPECT_THAT(view.shown, ElementsAre("ChooseCard 1", "ChooseCard 1", "NoCard 1", "ChooseOption 1"));
}

TEST_F(Bot, EveryPersonalityBringsRealCardsAndCosmetics) {
  const auto list = LoadJson<BotConfigList>(ContentPath("game/bots.json"), JsonMode::Strict);
  const auto limits = LoadJson<DeckConfig>(ContentPath("server/remote-config/DeckConfig.json"));
  EXPECT_THAT(list.bots, SizeIs(Ge(12)));
  std::vector<BotPersonality> everyone = list.bots;
  // The default personality is kept outside the list but has to meet the same demands.
  everyone.push_back(list.defaultBotPersonality);
  for (const BotPersonality& personality : everyone) {
    const PlayerMatchData& data = personality.botMatchData;
    SCOPED_TRACE(data.playerName);
    EXPECT_TRUE(list.botDifficultyDictionary.ContainsKey(personality.botDifficulty));
    EXPECT_THAT(MasterManagerSO::cardsSOsList().ConvertCardsIds(*data.deck), SizeIs(data.deck->size()));
    // A deck that a player could play, so that the bot's figures are ones a player can meet.
    Deck deck{.cardBackItemDataId = data.cardBack};
    for (const std::string& card : *data.deck) deck.Add(ItemId(eItemType::CARD_ACTION, card));
    EXPECT_TRUE(deck.ValidateDeck(limits));
    EXPECT_EQ(deck.deckState, eDeckState::Completed);
    const auto shown = data.GenerateCosmeticsSpriteData();
    // Compares the ids that were resolved with the ids asked for, so a cosmetic replaced by
    // another would be noticed.
    EXPECT_THAT((std::array{shown.avatarFullAvatar.id, shown.stadiumPlayground.id, shown.stadiumDeck.id,
                            shown.stadiumGraveyard.id, shown.cardBack.id, shown.ball.id}),
                ElementsAre(data.avatar.fullAvatar, data.stadium.playground, data.stadium.deck, data.stadium.graveyard,
                            data.cardBack, data.ball));
  }
}

TEST(MatchOutcome, AConcessionIsAtLeastSevenNil) {
  const struct {
    std::vector<PerPlayer<int>> turns;
    int conceder;
    PerPlayer<int> score;
  } cases[] = {{{{2, 1}, {0, 3}}, 1, {7, 0}}, {{{9, 1}}, 1, {9, 0}}, {{}, 0, {0, 7}}};
  // The conceder drops to 0 and the other gets at least 7. Turns of 2-1 and 0-3 add up to 2-4, and
  // when player 1 concedes that becomes 7-0; a 9-1 lead becomes 9-0, as 9 is already above 7.
  for (const auto& [turns, conceder, score] : cases) {
    MatchState state;
    for (const auto& goals : turns) state.turnStates.push_back({.score = goals});
    EXPECT_EQ(MatchOutcome::CreateMatchTurnResults(state, turns.size(), conceder).back().scores, score);
    MatchOutcome::Concede(state, conceder);
    EXPECT_EQ(state.cumulativeScore, score);
    // This holds even with no turns played, so conceding must leave a turn state behind to carry
    // the score.
    EXPECT_EQ(state.turnStates.back().score, score);
  }
}

TEST(MatchOutcome, ATurnThatWasPreparedButNeverBegunHasNoLine) {
  // Eight turn states for seven turns: the last was prepared but never played.
  const MatchState state{.turnStates = std::vector<TurnState>(8)};
  EXPECT_THAT(MatchOutcome::CreateMatchTurnResults(state, 7, kNone), SizeIs(7));
}

}  // namespace
}  // namespace marma::testing
