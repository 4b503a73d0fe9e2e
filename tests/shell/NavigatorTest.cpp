/*
 * Loads the "TestHome" scene, asks its navigator for screens and panels by key or by simulated
 * taps, and checks which containers are active and which openings were announced. Navigation plays
 * out over several frames, so most checks follow a wait. One fixture begins with Play open and an
 * empty log of openings; the other makes no request of its own, so that tests can watch when
 * closed screens are made. Tests also add a panel of their own to see which arguments an opening
 * receives.
 */
#include "platform/device/Preferences.h"
#include "shell/navigation/InfoButtonUI.h"
#include "shell/navigation/UIManager.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

/// Keeps the day that each opening was given, and fails when it was given none.
class DayPanel : public UIPanel {
 public:
  // A missing day throws before anything is kept and before the base class opens the panel. The
  // day is kept as the opening begins, not when it ends.
  Task<> Open(NavigationArgs args) override {
    const int* day = args.Find<int>("day");
    if (!day) throw std::runtime_error("no day");
    days.push_back(*day);
    co_await UIPanel::Open(args);
  }

  std::vector<int> days;
};

class Navigator : public SceneTest {
 protected:
  // Play is opened first and then struck from the log, so `opened` holds only what a test itself
  // causes.
  Navigator() {
    UIManager::ScreenOpened().Subscribe(*navigator, [this](std::string key) { opened.push_back(key); });
    Go({"Play"});
    opened.clear();
  }

  // All requests are made back to back with no frame between them, so a later one can overtake an
  // earlier one. The wait at the end lets the result settle.
  void Go(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) navigator->NavigateTo(key);
    player.Wait(2s);
  }

  // Lists active containers only, screens and panels alike, so a closed one that still exists in
  // the scene is left out.
  std::vector<std::string> Showing() {
    std::vector<std::string> keys;
    for (const auto* container : navigator->FindAll<UIContainerBase>(Node::Search::ActiveOnly)) {
      keys.push_back(container->Name());
    }
    return keys;
  }

  // The bar's previous button is the tab it last moved to, which makes it the selected one.
  std::string SelectedTab() { return Get<UINavigationBar>().PreviousButton()->TargetScreenKey(); }

  DayPanel& AddDayPanel() {
    auto* panel = CreateNode<DayPanel>(&Get("Panels"));
    // The name is the key that requests use, so it is set before the navigator collects its
    // screens again.
    panel->SetName("Days");
    navigator->CollectScreens();
    return *panel;
  }

  UIManager* navigator = Instantiate<UIManager>("TestHome");
  std::vector<std::string> opened;
};

TEST_F(Navigator, RequestsOpenAncestorsFirstAndCloseWhatIsInTheWay) {
  struct Step {
    std::vector<std::string> requests, opened, showing;
  };
  // Each step starts from what the one before left showing. An unknown key is ignored, Decks opens
  // its parent Collection first, panels stack over a screen, and asking again for an open panel
  // does not reopen it. In the last step Play overtakes Decks, which never opens.
  const std::vector<Step> steps{
      {{"Play", "Unknown"}, {}, {"Play"}},
      {{"Decks"}, {"Collection", "Decks"}, {"Decks"}},
      {{"Packs"}, {"Packs"}, {"Packs"}},
      {{"Settings", "Help", "Settings"}, {"Settings", "Help"}, {"Packs", "Settings", "Help"}},
      {{"Shop"}, {"Shop"}, {"Shop"}},
      {{"Decks", "Play"}, {"Play"}, {"Play"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.requests.front());
    Go(step.requests);
    // Empties the log as it compares, so the next step sees only its own openings.
    EXPECT_EQ(std::exchange(opened, {}), step.opened);
    EXPECT_EQ(Showing(), step.showing);
  }
}

TEST_F(Navigator, TheBarsFollowTheScreens) {
  player.Snap("navigator-tabs");
  player.Tap("CollectionTab");
  Go({"Decks"});
  EXPECT_FALSE(player.Sees("NavigationBar"));
  // The back bar carries the title of the screen it returns to, here the collection.
  EXPECT_EQ(player.TextOf("BackBar/ButtonText"), "المجموعة");
  player.Snap("navigator-back");

  Go({"Packs"});
  EXPECT_FALSE(player.Sees("Header"));
  // The point is taken before the first tap, because the button may be gone by the second. Both
  // taps together must go back one screen, to Collection and no further.
  const Vec2 back = player.Aim("BackButton");
  player.TapAt(back);
  player.TapAt(back);
  player.Wait(2s);
  EXPECT_THAT(Showing(), ElementsAre("Collection"));
  EXPECT_TRUE(player.Sees("Header"));
  EXPECT_FALSE(player.Sees("BackBar"));

  Go({"Decks"});
  Go({"Shop"});
  // No tab was tapped to get here, so the bar has to follow the request by itself, with its
  // selector within one unit of the Shop tab.
  EXPECT_EQ(SelectedTab(), "Shop");
  EXPECT_FALSE(player.Sees("Header"));
  EXPECT_NEAR(Get("Selector").Position().x, Get("ShopTab").Position().x, 1);
  EXPECT_TRUE(player.CanTap("PlayTab"));
}

TEST_F(Navigator, OnlyTheTopPanelCanBeTouched) {
  Go({"Settings", "Help"});
  player.Snap("navigator-panel");
  // This button belongs to Settings, which lies beneath Help.
  EXPECT_FALSE(player.CanTap("SettingsAction"));

  // Each round closes the top panel, finds Settings touchable again and covers it with another.
  // The loop ends with Rewards over Settings.
  for (const char* next : {"News", "Rewards"}) {
    player.Tap("ExitPanelButton");
    player.Wait(1s);
    EXPECT_TRUE(player.CanTap("SettingsAction"));
    Go({next});
  }
  for (int panel = 0; panel < 2; ++panel) {
    // A tap beside the panels closes the top one, so two of them remove Rewards and then Settings.
    player.TapAt({640, 2600});
    player.Wait(1s);
  }
  EXPECT_THAT(Showing(), ElementsAre("Play"));
  EXPECT_FALSE(player.Sees("BackgroundButton"));
}

TEST_F(Navigator, ADoubleTapClosesOnePanelOnce) {
  // Gives a button inside the panel the same effect as the exit button, so that both ways of
  // closing are tapped twice.
  Get<Button>("SettingsAction").Clicked.Subscribe(*navigator, &UIManager::ExitPanel);
  Go({"Shop"});
  for (const char* target : {"SettingsAction", "ExitPanelButton"}) {
    Go({"Settings"});
    const Vec2 point = player.Aim(target);
    player.TapAt(point);
    // The second tap falls while the panel is closing. It must neither act again nor leave Shop,
    // which would change the list below.
    player.TapAt(point);
    player.Wait(1s);
    EXPECT_THAT(Showing(), ElementsAre("Shop")) << target;
  }
}

TEST_F(Navigator, APanelThatComesByItselfWaitsForAClearScreenAndComesOnce) {
  const DayPanel& panel = AddDayPanel();
  Go({"Settings"});
  navigator->OpenNonOverlayPanel("Days", {{"day", 1}});
  // Replaces the waiting request for day 1, so only day 2 is ever opened.
  navigator->OpenNonOverlayPanel("Days", {{"day", 2}});
  Go({"Help"});
  EXPECT_THAT(Showing(), ElementsAre("Play", "Settings", "Help"));

  // Play closes both panels, and the clear screen lets the waiting one open with day 2.
  Go({"Play"});
  // The panel is already showing, so this request is dropped: after the exit it does not come back
  // with day 3.
  navigator->OpenNonOverlayPanel("Days", {{"day", 3}});
  navigator->ExitPanel();
  player.Wait(2s);
  EXPECT_THAT(panel.days, ElementsAre(2));
  EXPECT_THAT(Showing(), ElementsAre("Play"));
  // Unlike `NavigateTo`, which ignores an unknown key, this throws.
  EXPECT_THROW(navigator->OpenNonOverlayPanel("Unknown"), std::out_of_range);
}

TEST_F(Navigator, AFailedStepShowsTheErrorPopupAndHalts) {
  AddDayPanel();
  ExpectError("no day");
  // Without arguments the added panel throws. Its opening is still announced, but Shop, asked for
  // in the same go, never opens.
  Go({"Days", "Shop"});
  EXPECT_TRUE(player.Reads("حصلت حاجة مش متوقعة"));
  EXPECT_THAT(opened, ElementsAre("Days"));
}

struct FirstRequest {
  std::string key;
  // What must exist right after the request, before another frame has run.
  std::vector<std::string> madeAtOnce;
};

/// "Packs" and "News" are written inside a Component.
class ClosedScreens : public SceneTest {
 protected:
  std::vector<std::string> Made() {
    std::vector<std::string> keys;
    // Inactive containers count too, since a screen can be made without being shown.
    for (const auto* container : navigator->FindAll<UIContainerBase>()) {
      if (container->Name() == "Packs" || container->Name() == "News") keys.push_back(container->Name());
    }
    return keys;
  }

  UIManager* navigator = Instantiate<UIManager>("TestHome");
};

class ClosedAtTheStart : public ClosedScreens, public WithParamInterface<FirstRequest> {};

TEST_P(ClosedAtTheStart, AreMadeOnceAScreenIsUpOrAtOnceWhenAskedFor) {
  // Time alone makes nothing: without a first request the closed screens stay unmade.
  player.Wait(500ms);
  EXPECT_THAT(Made(), IsEmpty());

  navigator->NavigateTo(GetParam().key);
  // No frame passes between the request and this check. Asking for Play makes neither screen yet,
  // while asking for Packs or News makes both at once.
  EXPECT_EQ(Made(), GetParam().madeAtOnce);
  player.Wait(2s);
  EXPECT_THAT(Made(), ElementsAre("Packs", "News"));
  std::vector<std::string> showing;
  for (const auto* container : navigator->FindAll<UIContainerBase>(Node::Search::ActiveOnly)) {
    showing.push_back(container->Name());
  }
  EXPECT_THAT(showing, Contains(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Navigator, ClosedAtTheStart,
                         Values(FirstRequest{"Play", {}}, FirstRequest{"Packs", {"Packs", "News"}},
                                FirstRequest{"News", {"Packs", "News"}}));

// The one-a-frame making waits for the first screen's opening; a closed screen asked for meanwhile makes them all.
TEST_F(ClosedScreens, OneAskedForWhileTheOthersWaitTheirTurnMakesEachOnce) {
  navigator->NavigateTo("Play");
  // One frame is enough to begin opening Play but not to finish it, so the closed screens are
  // still waiting when News is asked for.
  player.Step();
  navigator->NavigateTo("News");
  player.Wait(2s);
  // An exact match, so a screen made twice would show up as a repeated name.
  EXPECT_THAT(Made(), ElementsAre("Packs", "News"));
}

TEST_F(Navigator, AnInfoButtonPulsesUntilItsPanelHasBeenOpened) {
  auto& info = Get<InfoButtonUI>();
  player.Wait(250ms);
  // A scale above 1 shows the button in the middle of a pulse.
  EXPECT_GT(info.LocalScale().x, 1);

  for (int visit = 0; visit < 2; ++visit) {
    player.Tap(&info);
    player.Tap("ExitPanelButton");
    player.Wait(1s);
  }
  EXPECT_THAT(opened, ElementsAre("Help", "Help"));
  // Two visits leave a single entry: the key is stored once, followed by a comma.
  EXPECT_EQ(Preferences::GetString("Info_Buttons_Key"), "Help,");

  // Leaving Play and coming back shows the button anew, and it must now rest at its plain size.
  Go({"Shop"});
  Go({"Play"});
  EXPECT_EQ(info.LocalScale().x, 1);
}

}  // namespace
}  // namespace marma::testing
