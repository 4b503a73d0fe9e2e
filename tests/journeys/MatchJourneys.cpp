/*
 * Plays a match against a bot by touch until the field is cleared, then checks that it took seven
 * rounds, with one recorded answer for each, and that the expected sounds were heard.
 */
#include "tests/journeys/Journey.h"
#include "tests/support/match/MatchDriver.h"

namespace marma::testing {
namespace {

TEST_F(Journey, ABotMatchIsPlayedToTheEndByTouch) {
  StartAtHome();
  player.Tap("PlayButton");
  // A wait may now span a long stretch of the match.
  player.patience = 120s;
  auto& view = player.WaitFor<MatchWorldView>("MatchView");
  MatchDriver driver(player);
  driver.PlayUntil([&] { return view.IsFieldCleared(); });

  EXPECT_EQ(view.WorldRefs().MatchUIManager().Round(), 7);
  EXPECT_THAT(driver.played, Not(IsEmpty()));
  EXPECT_THAT(events, Contains(Key("Question_Answer")).Times(7));
  using enum SoundClip;
  // A superset, because `sounds` also holds whatever else was played since launch.
  EXPECT_THAT(sounds, IsSupersetOf({MatchStart, CardDraw, CardsRelease, CardReveal, CardDissolve, CardTrashed,
                                    QuestionReveal, RightAnswer, RedCelebrationMusic}));
}

}  // namespace
}  // namespace marma::testing
