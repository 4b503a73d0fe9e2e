/*
 * Takes a new player through the first matches, in which coach marks explain the game, and checks
 * that these can be finished, abandoned or started over. `KickOff` starts a match, the learner
 * plays it and records the marks it meets in `seen`, and either `PlayAMatch` or
 * `SurrenderAndGoHome` brings the player back home. Each match has to start from home, so these
 * helpers must follow one another in that order. Progress lives in the shared tutorial config,
 * which the tests also set directly.
 */
#include "matchview/tutorial/TutorialMatchView.h"
#include "server/store/Progress.h"
#include "tests/journeys/FirstRun.h"
#include "tests/journeys/Journey.h"
#include "tests/support/match/Learner.h"

namespace marma::testing {
namespace {

// Compared as a whole with what the learner has seen, so the order matters and a repeated mark
// fails too.
const std::vector kFirstMatchMarks{eTutorial::QuestionAnswer,
                                   eTutorial::TurnResult,
                                   eTutorial::CardIntro,
                                   eTutorial::PlayerColors,
                                   eTutorial::ClickOnMainPlayerCardHand,
                                   eTutorial::PlayCard,
                                   eTutorial::ClickOnOpponentFieldCard};
const std::vector kSecondMatchMarks{eTutorial::CardTypes, eTutorial::ClickOnMainPlayerCardHand, eTutorial::PlayCard,
                                    eTutorial::ExplainPlayAnotherCard, eTutorial::PlayAnotherCard};

class Newcomer : public Journey {
 protected:
  // Matches 0 to 2 belong to the tutorials, though the third shows no coach marks; match 3 is the
  // first ordinary one.
  static constexpr int kAfterTheTutorials = 3;

  static TutorialConfigList& Tutorials() { return MasterManagerSO::TutorialConfigList(); }
  bool ResultIsShown() { return player.Sees("MatchResultScreen"); }
  // Read from the server's store and not from the screen, so it shows what was really booked.
  std::int64_t Balance(const std::string& currency) {
    std::int64_t balance = 0;
    server.Transact(
        [&](server::Transaction& db) { balance = server::progress::FindWallet(db, PlayerId()).Balance(currency); });
    return balance;
  }

  void KickOff() {
    // Without this, marks of the match before would count towards this one.
    learner.seen.clear();
    player.Tap("PlayButton");
    player.WaitFor("MatchView");
    player.WaitUntilGone("VersusScreen/Curtain");
  }
  /// From home, with this many matches behind the player.
  void KickOff(int played) {
    // Takes the index of the last finished tutorial, so 0 matches played passes -1. It also turns
    // progress back, which lets a test repeat a match that it has already surrendered.
    Tutorials().CompleteTutorial(played - 1);
    KickOff();
  }
  void GoHome() {
    player.Tap("MatchResultScreen/ContinueButton");
    WaitForHome();
  }

  /// Gives the coins that the result screen shows.
  int PlayAMatch(int turns) {
    // The list of events runs on across matches, so the turns of one match are the difference
    // between two counts.
    const auto asked = [this] {
      return std::ranges::count(events, "Question_Answer", [](auto& e) { return e.first; });
    };
    const auto askedBefore = asked();
    KickOff();
    learner.PlayUntil([&] { return ResultIsShown(); });
    EXPECT_EQ(asked() - askedBefore, turns);
    player.Wait(1s);
    const int coins = player.Sees("MatchResultScreen/Coins") ? std::stoi(player.TextOf("MatchResultScreen/Coins")) : 0;
    GoHome();
    return coins;
  }

  void SurrenderAndGoHome() {
    player.Tap("PauseButton");
    player.Tap("SurrenderButton");
    player.Tap("PopupButton2");
    player.WaitFor("MatchResultScreen/Lose");
    player.Wait(1s);
    // Surrendering costs the player all points and gives the opponent at least 7, whatever the
    // score was.
    EXPECT_EQ(player.TextOf("OwnTotal"), "0");
    EXPECT_GE(std::stoi(player.TextOf("OpponentTotal")), 7);
    EXPECT_FALSE(Get("CoachMark").IsActive());
    GoHome();
  }

  Learner learner{player};
};

TEST_F(Newcomer, GoesFromAFreshInstallThroughTheTutorialsToARealMatch) {
  AnswerTheCountryScreen(player);
  player.Tap("CountryScreen/ContinueButton");
  FillInTheProfile(player);
  player.Tap("Profile_Init_Screen/ContinueButton");
  WaitForHome();
  const auto tickets = Balance("TICKET");
  const auto coinsAtFirst = Balance("COIN");

  // Longer than any clock of a match allows.
  learner.readingTime = 32s;
  int coinsWon = PlayAMatch(4);
  EXPECT_EQ(learner.seen, kFirstMatchMarks);
  learner.readingTime = 2.5s;
  coinsWon += PlayAMatch(4);
  EXPECT_EQ(learner.seen, kSecondMatchMarks);
  coinsWon += PlayAMatch(4);
  EXPECT_THAT(learner.seen, IsEmpty());
  // The three tutorial matches are free; the ordinary match below takes one ticket.
  EXPECT_EQ(Balance("TICKET"), tickets);
  EXPECT_THAT(events, Contains(Key("MatchResultEvent2")).Times(3));

  coinsWon += PlayAMatch(7);
  EXPECT_EQ(Balance("TICKET"), tickets - 1);
  EXPECT_GT(coinsWon, 0);
  EXPECT_EQ(Balance("COIN"), coinsAtFirst + coinsWon);
}

TEST_F(Newcomer, MaySurrenderAtEveryCoachMarkAndThatTutorialCountsAsDone) {
  StartAtHome();
  int surrenders = 0;
  // `match` is declared beside the loop and is raised by hand after each list. The marks make 7 +
  // 5 = 12 surrenders.
  for (int match = 0; const auto& marks : {kFirstMatchMarks, kSecondMatchMarks}) {
    for (std::size_t mark = 1; mark <= marks.size(); ++mark, ++surrenders) {
      SCOPED_TRACE(NameOf(marks[mark - 1]));
      KickOff(match);
      learner.PlayUntil([&] { return learner.seen.size() >= mark; });
      SurrenderAndGoHome();
      // A surrendered tutorial counts as done, so the next index is already one further on.
      EXPECT_EQ(Tutorials().GetNextTutorialIndex(), match + 1);
    }
    ++match;
  }
  EXPECT_THAT(events, Contains(Key("MatchResultEvent2")).Times(surrenders));
}

TEST_F(Newcomer, MaySurrenderAtAnyFrame) {
  StartAtHome();
  Random& random = Random::Shared();
  for (int round = 0; round < 12 && !HasFailure(); ++round) {
    // Twelve rounds go through 0, 1, 2 and 3 three times, so each tutorial and the ordinary match
    // get three random moments.
    const int played = round % (kAfterTheTutorials + 1);
    const Seconds moment(random.Range(0.f, played == kAfterTheTutorials ? 90.f : 45.f));
    SCOPED_TRACE(fmt::format("match {0}, after {1} s", played, moment.count()));
    KickOff(played);
    const Seconds end = Clock::Now() + moment;
    learner.PlayUntil([&] { return Clock::Now() >= end; });
    // Up to 90 more frames pass without a touch from the learner, so the surrender can also fall
    // between its moves.
    player.Step(random.Range(0, 90));
    SurrenderAndGoHome();
  }
}

TEST_F(Newcomer, StartsOverWhenTheTutorialHasANewVersion) {
  EXPECT_EQ(Tutorials().GetNextTutorialIndex(), 0);
  Tutorials().CompleteTutorial(2);
  Relaunch();
  // Progress survives the relaunch, and after index 2 no tutorial is left.
  EXPECT_EQ(Tutorials().GetNextTutorialIndex(), std::nullopt);

  ++Tutorials().tutorialVersion;
  EXPECT_EQ(Tutorials().GetNextTutorialIndex(), 0);
  Tutorials().CompleteTutorial(0);
  // Also puts the shared config back to the version it had before this test.
  --Tutorials().tutorialVersion;
  EXPECT_EQ(Tutorials().GetNextTutorialIndex(), 1) << "progress under a newer version stands";
}

class TourOfTheTutorial : public Newcomer {
 protected:
  void SnapEveryMark(int played, std::size_t marks) {
    StartAtHome();
    KickOff(played);
    std::size_t read = 0;
    learner.afterReading = [&](eTutorial mark) {
      // The letter counts the marks within a match: the first two pictures of match 0 start with
      // "10a" and "10b".
      player.Snap(fmt::format("1{0}{1:c}-coach-{2}", played, 'a' + read++, mark));
      EXPECT_TRUE(player.Reads(Tutorials().GetConfig(mark).items.back().title));
    };
    learner.PlayUntil([&] { return read == marks; });
  }
};

TEST_F(TourOfTheTutorial, FirstMatch) {
  SnapEveryMark(0, kFirstMatchMarks.size());
}

TEST_F(TourOfTheTutorial, SecondMatch) {
  SnapEveryMark(1, kSecondMatchMarks.size());
}

}  // namespace
}  // namespace marma::testing
