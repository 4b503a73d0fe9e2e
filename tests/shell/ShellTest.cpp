/*
 * Checks the parts around the game's screens: the loading overlay, scene changes, the error popup,
 * the loading bar, click sounds and the rules for names. The Shell fixture starts in scene 0 and
 * its tests step through simulated time; owner holds their event subscriptions. The name rules
 * need no scene and are tested as a plain table.
 */
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "shell/ButtonClickSound.h"
#include "shell/NameInputValidator.h"
#include "shell/SceneTransitionManager.h"
#include "shell/ScreenManager.h"
#include "shell/Soon.h"
#include "shell/SplashScreen.h"
#include "shell/UILoadingBar.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

Task<int> Answer(Seconds delay) {
  co_await Delay(delay);
  co_return 7;
}

Task<> Refuse() {
  // Waiting a frame first makes the failure come from an operation under way.
  co_await NextFrame();
  throw std::runtime_error("refused");
}

class Shell : public SceneTest {
 protected:
  Shell() {
    // The same empty scene is registered twice, so that index 0 and index 1 can be told apart in a
    // scene change.
    Scenes::Register({"EmptyScene", "EmptyScene"});
    Await(Scenes::Load(0));
  }

  Lifetime owner;
};

TEST_F(Shell, TheOverlayBlocksTouchesUntilTheFirstOperationEnds) {
  auto* button = Load<Button>("import Marma.Ui; Button {}");
  const Task<int> slow = ScreenManager::LoadAsync(Answer(5s));
  Task<int> quick = ScreenManager::LoadAsync(Answer(1s));
  EXPECT_FALSE(player.CanTap(button));
  player.Wait(500ms);
  player.Snap("loading");

  // The quick answer takes one second of the slow one's five, so the overlay must lift while the
  // slow one is still running.
  EXPECT_EQ(Await(std::move(quick)), 7);
  EXPECT_TRUE(player.CanTap(button));
}

TEST_F(Shell, TheOverlayGoesWithAFailureACancellationOrItsScene) {
  ExpectError("refused");
  EXPECT_THROW(Await(ScreenManager::LoadAsync(Refuse())), std::runtime_error);
  EXPECT_FALSE(player.Sees("LoadingOverlay"));

  ScreenManager::LoadAsync(Answer(1s)).Cancel();
  EXPECT_FALSE(player.Sees("LoadingOverlay"));

  ScreenManager::StartLoading();
  Await(Scenes::Load(1));
  EXPECT_EQ(FindNode("LoadingOverlay"), nullptr);
  // The overlay went with its scene, so this stop finds none to hide. The next start has to make a
  // new one.
  ScreenManager::StopLoading();
  ScreenManager::StartLoading();
  player.WaitFor("LoadingOverlay");
}

TEST_F(Shell, TheErrorPopupOutlivesItsSceneAndLeadsHomeOnce) {
  std::vector<int> scenesWhenTold;
  SceneTransitionManager::OnHomeLoaded().Subscribe(owner, [&] { scenesWhenTold.push_back(Scenes::Active().index); });
  PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
  // Two reports in a row must give one popup and one way home: a single tap leaves no popup, and
  // the listener is told once.
  PopupManager::Instance().MainPopupInvoker().UnexpectedErrorPopup();
  Await(Scenes::Load(0));

  player.Tap("PopupButton0");
  player.Step();
  // The listener hears of home while scene 0 is still the active one; a step later it is scene 1.
  EXPECT_THAT(scenesWhenTold, ElementsAre(0));
  EXPECT_EQ(Scenes::Active().index, 1);
  EXPECT_FALSE(player.Sees("Popup"));
}

TEST_F(Shell, TheLoadingBarFirstGoesToATenthAndThenGlidesToEachValue) {
  const auto* splash = Load<SplashScreen>("import Marma.Shell; SplashScreen { logo: Node {} }");
  auto& bar = *Instantiate<UILoadingBar>(nullptr, {{"x", 172}, {"y", 2300}});
  bar.UpdateLoadingBar(0.4f);
  player.Wait(2.1s);
  // The bar was asked for 0.4, but its first move stops at a tenth.
  EXPECT_FLOAT_EQ(bar.Value(), 0.1f);
  player.Snap("splash");
  EXPECT_TRUE(splash->IsActive());

  const Seconds start = Clock::Now();
  Await(bar.AwaitLoadingBarValue(1));
  // From 0.1 to 1 is 0.9 of the bar, which at two seconds for a whole bar takes 1.8.
  EXPECT_NEAR((Clock::Now() - start).count(), 1.8, 0.1);
  EXPECT_FALSE(splash->IsActive());

  bar.ResetBar();
  player.Wait(1s);
  EXPECT_EQ(bar.Value(), 0);
  bar.UpdateLoadingBar(0.9f);
  player.Wait(2.1s);
  EXPECT_FLOAT_EQ(bar.Value(), 0.1f);
}

TEST_F(Shell, ControlsMakeTheirOwnSoundOrTheDefaultClick) {
  Load(R"(import Marma.Ui; import Marma.Shell; ColumnGroup {
    Button { objectName: "Plain"; onClicked: soon.setMessage("قريب") }
    Button { objectName: "Play"; ButtonClickSound { sound: "PlayClick" } }
    Button { objectName: "Silent"; ButtonClickSound { sound: "" } }
    Soon { id: soon }
  })");
  std::vector<SoundClip> heard;
  ButtonClickSound::OnButtonClick().Subscribe(owner, [&](SoundClip clip) { heard.push_back(clip); });
  Soon::OnSoon().Subscribe(owner, [&] { heard.push_back(SoundClip::SoonMusic); });

  for (const char* name : {"Plain", "Play", "Silent"}) player.Tap(name);
  player.Wait(200ms);
  // Plain gives two entries, its default click and then the music of Soon; Play gives its own
  // sound and Silent none.
  EXPECT_THAT(heard, ElementsAre(SoundClip::DefaultClick, SoundClip::SoonMusic, SoundClip::PlayClick));
  EXPECT_TRUE(player.Reads("قريب"));
}

TEST(NameInputValidator, NamesTheFirstRuleThatIsBroken) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"علي", "مينفعش الإسم يكون اقل من 4 حروف"},
      {"7abcd", "مينفعش الإسم يبدأ برقم"},
      {"٧صقور", "مينفعش الإسم يبدأ برقم"},
      {"_صقور", "مينفعش الإسم يبدأ برمز"},
      {"ab!cd", "مينفعش الإسم يحتوى على رموز غير _ و - فقط"},
      // Letters, to the script, that show nothing.
      {"\u3164\u3164\u3164\u3164", "مينفعش الإسم يحتوى على رموز غير _ و - فقط"},
      {"صقر\u3164", "مينفعش الإسم يحتوى على رموز غير _ و - فقط"},
      {"صقر_النيل-7", ""},
  };
  // One validator serves all the cases, so the valid name at the end must also clear the error
  // left by the one before.
  NameInputValidator validator;
  for (const auto& [name, error] : cases) {
    EXPECT_EQ(validator.ValidateNameInput(name), error.empty()) << name;
    EXPECT_EQ(validator.errorText, error) << name;
  }
}

}  // namespace
}  // namespace marma::testing
