/*
 * Surrenders through the pause menu while a question is open, and checks that the match screens go
 * away and the field is cleared.
 */
#include "matchview/MatchWorldView.h"
#include "tests/journeys/Journey.h"

namespace marma::testing {
namespace {

TEST_F(Journey, APlayerSurrendersInTheMiddleOfAQuestion) {
  StartAtHome();
  player.patience = 120s;
  player.Tap("PlayButton");
  player.WaitFor("Answer1");
  EXPECT_THAT(sounds, IsSupersetOf({SoundClip::QuestionReveal, SoundClip::TimerTickTock}));

  for (const char* button : {"PauseButton", "SurrenderButton", "PopupButton2"}) player.Tap(button);
  // Reaching the question may take long; leaving the match may not.
  player.patience = 5s;
  for (const char* part : {"PauseScreen", "PauseButton", "Question_Text"}) player.WaitUntilGone(part);
  EXPECT_TRUE(Get<MatchWorldView>().IsFieldCleared());
}

}  // namespace
}  // namespace marma::testing
