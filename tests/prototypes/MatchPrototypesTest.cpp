/*
 * Plays the match prototypes from outside: a scoreboard, a panel of choices, a card flip, a reveal
 * relay and a debug network panel. The view tests load a prototype, let scene time pass and check
 * what is on screen or what was published. The network tests put a fake link in place of the other
 * device and compare encoded messages. Their fixture must register the scenes before it loads one.
 */
#include "foundation/Actions.h"
#include "matchview/prototypes/Discover_Panel.h"
#include "matchview/prototypes/RevealTrial.h"
#include "matchview/prototypes/ScoreBoardUIDeprecated.h"
#include "matchview/prototypes/TestAnimations.h"
#include "platform/scene/Scenes.h"
#include "rules/MatchMessages.h"
#include "tests/support/net/FakeLink.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class MatchPrototypes : public SceneTest {
 protected:
  Node* Stadium() { return Load("import Marma.Ui; Backdrop {}"); }
  Lifetime test;
};

TEST_F(MatchPrototypes, TheOldScoreboardOpensCountsAndClosesWhenAllowed) {
  auto& board = *Instantiate<ScoreBoardUIDeprecated>(Stadium());
  int collisions = 0;
  ScoreBoardUIDeprecated::OnScoreboardColiision().Subscribe(test, [&] { ++collisions; });
  std::array<PlayerMatchDetails, 2> players;
  players[0].SetAvatarId("AVATAR_FULLAVATAR__LION");
  players[1].SetAvatarId("AVATAR_FULLAVATAR__COACH");
  // The second argument picks the player's own entry. With 1, the main avatar shows players[1],
  // the coach.
  board.SetAvatars(players, 1);
  board.UpdateBaseScore(std::array{-1, 2}, 0);
  board.UpdateRoundNumber(4);
  EXPECT_THAT(Get("Main Avatar").Find<PictureView>("Portrait")->Shown(), EndsWith("COACH"));

  Await(board.ShowScoreBoard());
  EXPECT_EQ(collisions, 1);
  // This update comes back already finished, so there is nothing to wait for, while the next two
  // play out first. The -3 leaves the opponent at 0, not at a negative number.
  EXPECT_TRUE(board.UpdateScore(-1, true).IsDone());
  Await(board.UpdateScore(3, true));
  Await(board.UpdateScore(-3, false));
  EXPECT_EQ(player.TextOf("Main Avatar"), "3");
  EXPECT_EQ(player.TextOf("Opponent Avatar"), "0");
  player.Snap("old-scoreboard");

  // The pause is set before closing starts, so the closing task stays unfinished for as long as
  // the flag holds. Ten seconds later the board is still on screen, yet it reports its updates as
  // completed.
  board.PauseCloseAnimation = true;
  Task<> closing = board.HideScoreBoard();
  player.Wait(10s);
  EXPECT_TRUE(board.UpdateCompleted() && player.Sees("Main Avatar"));
  board.PauseCloseAnimation = false;
  Await(std::move(closing));
  EXPECT_FALSE(player.Sees("Round"));
  EXPECT_EQ(player.TextOf("Player Score Text"), "3");
  // The closing animation must leave each of these parts at its local origin.
  for (const char* part : {"Main Avatar", "Opponent Avatar", "Round", "Scores BG", "Static Round"}) {
    EXPECT_EQ(Get(part).LocalPosition(), Vec3{}) << part;
  }
}

TEST_F(MatchPrototypes, TheDiscoverPanelPublishesOnePickForEachOffer) {
  auto& panel = *Instantiate<Discover_Panel>(Stadium());
  std::vector<std::string> picks;
  Actions::OnDiscoverOptionClick.Subscribe(test, [&](const std::string& value) { picks.push_back(value); });

  const std::vector<Discover_Option::Details> questions{
      {"cup", "choices/world-cup"}, {"legends", "choices/legends"}, {"keepers", "choices/keepers"}};
  panel.Init(questions);
  player.Snap("discover-questions");
  player.Tap("Option2");
  // The long wait shows that a tap settles the offer: running out of time afterwards must not
  // publish a second pick.
  player.Wait(20s);
  EXPECT_THAT(picks, ElementsAre("legends"));
  EXPECT_FALSE(player.Sees("Option1"));

  std::vector<Discover_Option_Card::Details> cards{
      {"A1", "cardparts/rim_Common", "cardparts/pattern_CommonAttacking", "cards/A1"},
      {"K2", "cardparts/rim_Epic", "cardparts/pattern_EpicKnowledge", "cards/K2"}};
  panel.Init(cards);
  EXPECT_TRUE(player.Sees("OptionCard2") && !player.Sees("OptionCard3"));
  player.Snap("discover-cards");
  // Nobody taps this time, so when time runs out the panel publishes the first card, "A1", by
  // itself.
  player.Wait(20s);
  EXPECT_THAT(picks, ElementsAre("legends", "A1"));

  // Four cards are more than the panel has places for, and it refuses them with an exception
  // instead of dropping the extra ones.
  cards.resize(4);
  EXPECT_THROW(panel.Init(cards), std::out_of_range);
}

TEST_F(MatchPrototypes, TheTrialFlipTurnsACardOverAndBack) {
  Load(R"(import Marma.MatchViewPrototypes
    World {
      anchors.fill: parent; camera: Camera { localPosition: "0,0,-12" }
      WorldNode { id: card; objectName: "Card"; localRotation: "0,180,0" }
      TestAnimations { card: card }
    })");
  Node& card = Get("Card");
  // The flip starts by itself on loading. After three seconds the card is at z -4, nearer to the
  // camera at -12, and two seconds later it lies at the origin, face turned from 180 to 0.
  player.Wait(3s);
  EXPECT_FLOAT_EQ(card.LocalPosition().z, -4);
  player.Wait(2s);
  // DeltaAngle compares the directions, so a turn that ends at 360 instead of 0 passes as well.
  EXPECT_NEAR(DeltaAngle(card.LocalRotation().y, 0), 0, 0.01);
  EXPECT_NEAR(card.LocalPosition().Length(), 0, 0.01);

  Get<TestAnimations>().UnReveal();
  player.Wait(3s);
  EXPECT_NEAR(DeltaAngle(card.LocalRotation().y, 180), 0, 0.01);
}

TEST_F(MatchPrototypes, ARevealIsPassedOnToTheHiddenNode) {
  Load(R"(import Marma.MatchViewPrototypes
    RevealRelay { target: hidden; RevealTarget { id: hidden; objectName: "Hidden"; active: false } })");
  // The target starts inactive, so the relay has to wake a node that is not running yet.
  Get<RevealRelay>().Reveal();
  EXPECT_TRUE(Get("Hidden").IsActive());
}

class DebugNetworkPanel : public SceneTest {
 protected:
  // Members are set up before this body runs, so the fake link already exists when the panel is
  // created, and the panel's id comes from its name alone.
  DebugNetworkPanel() {
    Scenes::Register({"Home", "Game"});
    Await(Scenes::Load("Home"));
    Instantiate("NetworkManagerUI");
  }

  // One test looks for this call among the sent messages and the other delivers it, each time with
  // the number of players as its argument.
  static constexpr CallId kPlayerCount = 682500368;
  const ObjectId panel = NetworkObject::IdOfSceneObject("NetworkManagerUI");
  FakeLink link;
};

TEST_F(DebugNetworkPanel, TheHostOpensTheGameForItsSecondPlayer) {
  player.Snap("network-panel");
  player.Tap("HostButton");
  player.Wait(1s);
  EXPECT_TRUE(NetworkManager::Get().IsHost());
  // A host on its own stays at home. The guest makes two, which opens the game and sends the count
  // of 2.
  EXPECT_TRUE(player.Sees("NavBar"));

  link.HostAGuest();
  player.WaitFor("Game/Connected");
  EXPECT_THAT(link.TakeSent(), Contains(EncodeCall(panel, kPlayerCount, EncodeArguments(2))));
  player.Snap("network-game");
}

TEST_F(DebugNetworkPanel, AClientLeavesHomeOnlyAtTwoPlayers) {
  player.Tap("ClientButton");
  EXPECT_TRUE(NetworkManager::Get().IsListening());
  link.JoinAHost();
  // Three players must not move the client, since only a count of exactly two does. After that it
  // has left home, but the game scene appears only once the host's load message arrives.
  link.Call(panel, kPlayerCount, 3);
  player.Wait(1s);
  EXPECT_TRUE(player.Sees("NavBar"));

  link.Call(panel, kPlayerCount, 2);
  player.WaitUntilGone("NavBar");
  link.Deliver(EncodeMessage(MessageKind::LoadScene, std::string("Game")));
  player.WaitFor("Game/Connected");
}

}  // namespace
}  // namespace marma::testing
