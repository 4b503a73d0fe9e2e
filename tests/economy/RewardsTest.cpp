/*
 * Checks when the daily rewards calendar opens by itself, and that an objectives heading shows its
 * text. The calendar needs a complete profile and a reward that is due, so the test supplies these
 * one after the other and then claims the reward.
 */
#include "economy/PlayerData.h"
#include "economy/rewards/DailyRewardsManager.h"
#include "economy/rewards/ObjectivesView.h"
#include "tests/economy/EconomyTest.h"

namespace marma::testing {
namespace {

class RewardsTest : public EconomyTest {
 protected:
  // Each call loads a new scene with the manager inactive. If it is active a second later, the
  // checker has woken it.
  bool CheckerWakesTheCalendar() {
    Node& scene = *Load(R"(import Marma.Economy
      Node {
        DailyRewardsManager { id: calendar; active: false; timerController: TimerController {} }
        DailyRewardsChecker { manager: calendar }
      })");
    player.Wait(1s);
    return scene.Find<DailyRewardsManager>()->IsActive();
  }
};

TEST_F(RewardsTest, TheCalendarWakesOnlyForAPlayerWithAProfileAndARewardDue) {
  EXPECT_FALSE(CheckerWakesTheCalendar());

  PlayerData profile;
  profile.SetPlayerName("صقر");
  profile.SetPlayerAge(20);
  profile.SetPlayerAvatarID(FirstDefault(eItemType::AVATAR_FULLAVATAR));
  EXPECT_TRUE(CheckerWakesTheCalendar());

  // The profile is still complete, so the claimed reward is what keeps the calendar closed.
  Await(CloudCodeManager::Call(DailyRewardsManager::DailyRewardsModuleName, "ClaimDailyReward"));
  EXPECT_FALSE(CheckerWakesTheCalendar());
}

TEST_F(RewardsTest, AHeadingBetweenObjectivesShowsItsTitle) {
  Load<ObjectivesTitleView>("import Marma.Economy; import Marma.Ui; ObjectivesTitleView { y: 600; Label {} }")
      ->Init("مهمات الأسبوع");
  player.Step();
  EXPECT_TRUE(player.Reads("مهمات الأسبوع"));
}

}  // namespace
}  // namespace marma::testing
