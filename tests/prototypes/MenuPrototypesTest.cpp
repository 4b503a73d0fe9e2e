/*
 * Walks through the menu prototypes in two ways. The screen tree tests load the whole home scene,
 * tap through its bars and list which screens are really visible, while the widget tests load one
 * piece of QML on its own. Screens are also switched through the static ScreenManager, so code and
 * taps act on the same tree. Fades and tweens need time, which is why nearly each step is followed
 * by a wait.
 */
#include "economy/prototypes/CurrentRewardPanel.h"
#include "economy/prototypes/PopupTester.h"
#include "menus/prototypes/cardsets/GameManager.h"
#include "menus/prototypes/screens/MatchUIScreen.h"
#include "menus/prototypes/screens/TreeScreens.h"
#include "menus/prototypes/screens/TreeShopScreens.h"
#include "menus/prototypes/widgets/EmoteWheel.h"
#include "menus/prototypes/widgets/GridSizers.h"
#include "menus/prototypes/widgets/HomeWidgets.h"
#include "platform/scene/Scenes.h"
#include "shell/prototypes/SceneLoader.h"
#include "tests/support/TestDevice.h"
#include "tests/support/scene/SceneTest.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

class ScreenTreeTest : public SceneTest {
 protected:
  // Scenes have to be registered before one can be loaded by name. Waiting for the navigation bar
  // makes sure that the tests start on a finished screen.
  ScreenTreeTest() {
    Scenes::Register({"Home"});
    SceneChangeLoader::LoadScene("Home");
    player.WaitFor("NavBar");
  }

  /// Taps, and lets the fades end.
  void Go(const char* button) {
    player.Tap(button);
    player.Wait(500ms);
  }

  // A screen counts as open only if neither its alpha nor its scale hides it. One that is visible
  // but not interactable gets a suffix, so a comparison with plain names fails for it.
  std::vector<std::string> OpenScreens() {
    std::vector<std::string> open;
    for (UIScreenBase* screen : stage.Root().FindAll<UIScreenBase>()) {
      const bool shown = screen->Alpha() > 0 && screen->LocalScale().x > 0;
      if (shown) open.push_back(screen->Name() + (screen->IsInteractable() ? "" : " (locked)"));
    }
    return open;
  }

  // Leaves the finger down, so the caller can look at the drag copy before letting go.
  void HoldAndDrag(const char* card, Vec2 to) {
    player.Press(player.Aim(card));
    player.Wait(500ms);
    player.MoveTo(to);
  }

  // Reads the count from the card model and not from the screen, so a drop that only looks right
  // does not pass.
  int CopiesIn(int setId) { return Get<GameManager>().GetManager<CardManager>()->CardSets().at(setId).Count(); }

  Lifetime test;
};

TEST_F(ScreenTreeTest, TheBarsLeadToEveryScreen) {
  std::vector<std::string> changes;
  // The new screen arrives first and the old one second. The recorded text turns them round, as in
  // "PlayScreen>CollectionScreen".
  ScreenManager::OnChangeScreen().Subscribe(
      test, [&](const std::string& now, const std::string& before) { changes.push_back(before + ">" + now); });
  player.Snap("tree-play");

  // Where two names are expected, the second is the tab open inside the first. Eleven taps give
  // only seven recorded changes, because the four taps that switch an inner tab do not change the
  // main screen.
  const std::pair<const char*, std::vector<std::string>> steps[] = {
      {"CollectionTab", {"Collection", "Decks"}},
      {"PacksCollectionTab", {"Collection", "PacksCollection"}},
      {"CosmeticsTab", {"Collection", "Cosmetics"}},
      {"ShopTab", {"Shop", "Coins"}},
      {"GemsTab", {"Shop", "Gems"}},
      {"PacksShopTab", {"Shop", "PacksShop"}},
      {"ProfileTab", {"Profile"}},
      {"Avatars", {"Avatar"}},
      {"ProfileTab", {"Profile"}},
      {"Stadiums", {"Stadium"}},
      {"PlayTab", {"Play"}},
  };
  for (const auto& [button, screens] : steps) {
    Go(button);
    EXPECT_EQ(OpenScreens(), screens) << button;
    player.Snap(std::string("tree-") + button);
  }
  EXPECT_THAT(changes,
              ElementsAre("PlayScreen>CollectionScreen", "CollectionScreen>ShopScreen", "ShopScreen>ProfileScreen",
                          "ProfileScreen>AvatarScreen", "AvatarScreen>ProfileScreen", "ProfileScreen>StadiumScreen",
                          "StadiumScreen>PlayScreen"));
  EXPECT_TRUE(player.Sees("PlayTab/Chosen") && !player.Sees("ProfileTab/Chosen"));
  // The marker still stands at the last tab chosen in the collection, although other screens were
  // opened since.
  EXPECT_NEAR(Get("Marker").Position().x, Get("CosmeticsTab").Position().x, 0.5);
  EXPECT_TRUE(WasLogged("Go Base Shop Gems"));
}

TEST_F(ScreenTreeTest, AScreenLeftWhileItOpensTakesNoTouches) {
  ScreenManager::ChangeScreen(EScreenNames::Profile);
  // Two frames are too few for the opening to finish, so the profile screen is left halfway.
  player.Step(2);
  ScreenManager::ChangeScreen(EScreenNames::Play);
  // Neither of these two later requests may leave a screen of its own open: after a second only
  // Play is visible.
  ScreenManager::ChangeScreen(EScreenNames::Game);
  ScreenManager::UpdateNavigationState(true);
  ScreenManager::ChangeScreen(EScreenNames::Shop);
  player.Wait(1s);
  EXPECT_THAT(OpenScreens(), ElementsAre("Play"));
  // A screen that has faded out but still took touches would block the buttons behind it.
  EXPECT_FALSE(Get<ProfileScreen>().TakesTouches());
}

TEST_F(ScreenTreeTest, TheShopCanSwitchTabsByItself) {
  Go("ShopTab");
  // Changes the tab from code, without a tap. Gems must replace Coins, the tab the shop opens
  // with.
  Get<ShopScreen>("Shop").ChangeSubScreen(EScreenNames::Gems);
  player.Wait(1s);
  EXPECT_THAT(OpenScreens(), ElementsAre("Shop", "Gems"));
}

TEST_F(ScreenTreeTest, PanelsCloseByTheirButtonOrWithTheScreen) {
  for (const auto& [button, panel] :
       {std::pair{"OpenStadium", "StadiumPanel"}, {"OpenAvatar", "AvatarPanel"}, {"OpenCard", "CardPanel"}}) {
    Go(button);
    player.Snap(std::string("tree-") + panel);
    player.Tap(std::string(panel) + "/ClosePanel");
    player.WaitUntilGone(panel);
    // Lets the fade end before the next panel's button is tapped.
    player.Wait(500ms);
  }
  Go("OpenStadium");
  // Leaving the screen while its panel is open must take the panel away too.
  Go("ShopTab");
  EXPECT_FALSE(player.Sees("StadiumPanel"));
}

TEST_F(ScreenTreeTest, CardsAreDraggedIntoTheOpenSetAndTappedOutOfIt) {
  Go("CollectionTab");
  const Vec2 set = Get("OpenSet").Position().XY();
  // No set is open yet, so holding and dragging a card must not make a copy.
  HoldAndDrag("Card2", set);
  EXPECT_FALSE(player.Sees("DragCopy"));
  player.Release();
  player.Wait(1s);

  Go("Set1");
  for (const char* card : {"Card2", "Card2", "Card3"}) {
    HoldAndDrag(card, set);
    player.Snap("set-drag");
    player.Release();
  }
  // This drop lands away from the set. Its copy disappears and the count stays at 3, from the two
  // of Card2 and one of Card3 dropped before.
  HoldAndDrag("Card1", {600, 500});
  player.Release();
  player.WaitUntilGone("DragCopy");
  EXPECT_EQ(CopiesIn(1), 3);
  // A tap on a card in the set takes out one copy, 3-1 = 2.
  Go("DeckCard");
  EXPECT_EQ(CopiesIn(1), 2);
  EXPECT_EQ(ScreenManager::GetSetCardsContainer(1).Children().size(), 2u);

  Go("Card4");
  player.Snap("card-detail");
  Go("CloseDetail");

  // Remembered while a set is open. Closing it and opening another must bring the collection to
  // the same place, so the shift does not add up.
  const Vec3 collectionWhileOpen = ScreenManager::GetCollectionParent().Position();
  Go("CloseSet");
  Go("Set2");
  EXPECT_EQ(ScreenManager::GetCollectionParent().Position(), collectionWhileOpen);
  EXPECT_FALSE(player.Sees("DeckCard"));
  player.Snap("set-empty");

  // Leaving the collection closes the open set: the sets can be tapped again and a drag makes no
  // copy.
  Go("PlayTab");
  Go("CollectionTab");
  EXPECT_TRUE(player.CanTap("Set0"));
  HoldAndDrag("Card2", set);
  EXPECT_FALSE(player.Sees("DragCopy"));
}

TEST_F(ScreenTreeTest, ALoadByIndexIsAnnouncedOnceAndTheOldTreeGoesWithItsScene) {
  int loads = 0;
  SceneLoader::OnSceneLoaded().Subscribe(test, [&] { ++loads; });
  // Home is the only scene registered, so it has index 0 and is loaded a second time over itself.
  // Screens left from the old tree would appear as extra entries in the list below.
  SceneLoader::LoadScene(0);
  player.Wait(1s);
  EXPECT_EQ(loads, 1);
  Go("ShopTab");
  EXPECT_THAT(OpenScreens(), ElementsAre("Play"));
}

class MenuWidgets : public SceneTest {
 protected:
  // Wraps the snippet in a full-size node over a moving background, lets one frame pass and then
  // looks the result up by type. Tests with several nodes of one type fetch them by name.
  template <class T = Node>
  T& Show(const std::string& qml) {
    Load("import Marma.Ui; import Marma.MenusPrototypes; Node { anchors.fill: parent; ScrollingBackground {} " + qml +
         " }");
    player.Step();
    return Get<T>();
  }
};

TEST_F(MenuWidgets, TabsSwitchPagesUnlessLocked) {
  Show(R"(
    TabsManager {
      anchors.fill: parent
      RowGroup {
        y: 80; width: parent.width; spacing: 28
        TabButtonUI { objectName: "A"; text: "الأخبار" }
        TabButtonUI { objectName: "B"; text: "النادي" }
        TabButtonUI { objectName: "C"; text: "البطولات"; isLocked: true }
      }
      Node { y: 400; Title { text: "page A" } Title { text: "page B" } Title { text: "page C" } }
    }
    BottomBar {})");
  player.Tap("B");
  // The locked tab is touched by its place on screen. The page of "B" must stay, since tabs and
  // pages are matched by their order.
  player.TapAt(Get("C").Position().XY());
  EXPECT_TRUE(player.Reads("page B") && !player.Reads("page A") && !player.Reads("page C"));
  EXPECT_TRUE(player.Sees("C/Lock") && !player.Sees("B/Lock"));

  player.Tap("ShopTab");
  player.Wait(1s);
  EXPECT_TRUE(player.Sees("ShopTab/Chosen") && !player.Sees("PlayTab/Chosen"));
  EXPECT_EQ(Get("PlayTab").SiblingIndex(), 1);
  player.Snap("tabs");

  // Announced first, because the complaint comes while the snippet loads: one button stands
  // against an empty page holder.
  ExpectError("(1 buttons & 0 Contents)");
  Show("TabsManager { Node { TabButtonUI {} } Node {} }");
}

TEST_F(MenuWidgets, TheSizersFitCardsToTheGridsWidth) {
  auto& modifier = Show<GridModifier>(R"(
    GridGroup { id: a; objectName: "A"; width: 1040 }
    GridGroup { id: b; objectName: "B"; width: 1040 }
    CollectionCells { grid: a; cardAspect: 0.5 }
    GridModifier { grid: b; cardTemplate: Node { width: 150; height: 200 } })");
  player.Wait(3s);
  // The width left for cards is 1040-132-80 = 828, so each of three columns is 276 wide. An aspect
  // of 0.5 makes the height twice that, 552.
  EXPECT_NEAR(Get<GridGroup>("A").CellSize().y, 2 * (1040 - 4.4 * 30 - 80) / 3, 0.01);
  // The template of 150 by 200 is doubled to fill the grid's cells, hence the scale of 2. For a
  // grid that the modifier does not manage, the scale is -1.
  EXPECT_EQ(Get<GridGroup>("B").CellSize(), (Vec2{300, 400}));
  EXPECT_EQ(modifier.CardScale(Get("B")), 2);
  EXPECT_EQ(modifier.CardScale(Get("A")), -1);
  modifier.FillScroll();
  EXPECT_EQ(Get("B").Children().size(), 20u);
}

TEST_F(MenuWidgets, TheBackgroundLeavesNoGapAndALinkOpens) {
  // Installed before the scene is shown, so that the tapped link is recorded in openedUrls.
  auto& device = TestDevice::Install();
  auto& content = Show<ScrollContentResizer>(R"(
    ScrollContentResizer { y: 500; height: 300 }
    Button { objectName: "Link"; SocialItem { link: "https://marma.example" } })");
  player.Tap("Link");
  EXPECT_THAT(device.openedUrls, ElementsAre("https://marma.example"));
  content.ReLocator();
  EXPECT_EQ(content.Size().x, 1184);
  // Half the height of 300 is 150, so this checks that the content's edge meets the edge of the
  // screen.
  EXPECT_NEAR(content.Position().y + 150, ScreenSize().y, 0.5);

  for (int i = 0; i < 10; ++i) {
    player.Wait(10s);
    // The two pieces pass each other as they move, so they are sorted first. The braces matter:
    // that form of minmax returns values, while the one with two arguments would return references
    // to temporaries.
    const auto [left, right] = std::minmax({Get("First").Position().x, Get("Second").Position().x});
    // The distance must stay at 1284 at each of the ten moments, or a gap or an overlap would
    // show.
    EXPECT_NEAR(right - left, 1284, 1);
    EXPECT_THAT(left, AllOf(Ge(-643), Le(643)));
  }
}

TEST_F(MenuWidgets, TheOldRewardPreviewShowsWhatItIsToldUntilItIsClosed) {
  auto& panel = *Instantiate<CurrentRewardPanel>(Load("import Marma.Ui; Backdrop { quiet: true }"));
  // Each pair holds a title and a picture, followed by the rank and the amount. The texts are
  // expected on screen exactly as passed in.
  panel.OpenPanel({"ترتيب الهدافين", "icons/ball"}, {"دوري مجموعتك", "icons/friend"}, "المركز التالت", "250");
  EXPECT_EQ(player.TextOf("ScoreCategory"), "ترتيب الهدافين");
  EXPECT_EQ(player.TextOf("LeagueCategory"), "دوري مجموعتك");
  EXPECT_EQ(player.TextOf("RankText"), "المركز التالت");
  EXPECT_EQ(player.TextOf("RewardAmount"), "250");
  player.Snap("old-reward-preview");

  player.Tap("CloseButton");
  EXPECT_FALSE(player.Sees("RankText"));
}

TEST_F(MenuWidgets, ThePopupTesterShowsTheFirstElevenKindsAndTakesThemBack) {
  // Declared before the tester, so the server outlives it, and its services are in place before
  // the first popup appears.
  TestServer server;
  server.InstallSignedInServices();
  PopupTester tester;
  tester.Show(ePopupDetail::SoonMessage);
  player.Aim("PopupButton0");
  tester.Withdraw();
  EXPECT_FALSE(player.Sees("PopupButton0"));

  tester.Show(ePopupDetail::WinReward);
  player.Tap("PopupButton0");
  player.WaitUntil([&] { return server.CountRequests("balances") > 0; }, "the balances to be asked for");
  // A kind outside the tester's range throws, and no popup may be left on screen.
  EXPECT_THROW(tester.Show(ePopupDetail::UnexpectedError), std::out_of_range);
  EXPECT_FALSE(player.Sees("PopupButton0"));
}

TEST_F(MenuWidgets, TheTreesMatchScreenCarriesItsQuestionPanelInAndOut) {
  auto& screen = *Load<MatchUIScreen>(R"(import Marma.MatchView; import Marma.MenusPrototypes
    MatchUIScreen {
      anchors.fill: parent; screenName: "Game"; shown: true; questionUI: question
      QuestionUI { id: question; anchors.fill: parent }
    })");
  EXPECT_EQ(&screen.QuestionUI(), &Get<QuestionUI>());
  screen.CloseScreen(true);
  player.Wait(1s);
  EXPECT_EQ(screen.LocalScale().x, 0);
  screen.OpenScreen(true, {});
  // Called right after opening, while the screen is still growing. It must not keep the screen
  // from reaching full scale.
  screen.GoBase();
  player.Wait(1s);
  EXPECT_EQ(screen.LocalScale().x, 1);
}

TEST_F(MenuWidgets, TheEmoteWheelOpensFromTheAvatarAndPulsesWhatIsPicked) {
  auto& wheel = Show<Emote_Controller>("EmoteWheel {}");
  // The emotes cannot be tapped until the player's own avatar has opened the wheel.
  EXPECT_FALSE(player.CanTap("Emote2"));
  player.Tap("OwnAvatar");
  player.Wait(1s);
  player.Snap("emote-wheel");

  // Picking an emote is logged as an error, so it has to be announced or the log entry would be
  // unexpected.
  ExpectError("Playing an Emote");
  player.Tap("Emote2");
  wheel.OppPlayEmote(0);
  // At 2.5 seconds both emotes are still visible and the wheel has closed. Another 1.1 seconds
  // later the player's own has shrunk to nothing.
  player.Wait(2500ms);
  EXPECT_EQ(Get<PictureView>("PlayedEmote").Shown(), "cosmetics/EMOTE__ANGRY");
  EXPECT_TRUE(player.Sees("PlayedEmote") && player.Sees("OppPlayedEmote") && !player.CanTap("Emote2"));
  player.Snap("emote-played");
  player.Wait(1100ms);
  EXPECT_EQ(Get("PlayedEmote").LocalScale(), Vec3{});
}

}  // namespace
}  // namespace marma::testing
