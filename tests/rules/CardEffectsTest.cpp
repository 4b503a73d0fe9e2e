/*
 * Plays single cards and short chains through whole turns of a test match and compares what
 * changed with a line of text. Most tests are tables: each case seats two players, plays the third
 * turn and describes each side by its differences from an uneventful turn. The others drive a
 * match directly, where a case needs several turns, a chosen random roll, a category pick or the
 * state of cards in a hand. Cards are written by name and turned into ids and back by helpers.
 */
#include <fmt/ranges.h>

#include "rules/MatchHelper.h"
#include "rules/effects/EffectFactory.h"
#include "tests/support/rules/TestMatch.h"

namespace marma::testing {
namespace {

using CardEffects = RuntimeTest;

/// One player's part in a turn. The first card of `plays` is added to the hand.
struct Side {
  // In the order they are played. Cards after the first must come from `hand`, or reach it during
  // the turn, as in "A5 A1" with A1 in the deck.
  std::string_view plays;
  std::string_view hand;
  // Drawn from the front: T1 on "A1 A2 A3" brings A1 and A2 and leaves A3.
  std::string_view deck;
  // Already in the graveyard when the turn starts. Conditions count these cards, but the outcome
  // does not list them as lost.
  std::string_view used;
  InputResult answer;
  // Whether the player answered correctly in both earlier turns.
  bool streak = false;
};

struct Case {
  Side own;
  Side other;
  // Parts in the fixed order that `Outcome` writes them, joined by commas. Empty when nothing
  // differs for that player.
  std::string_view ownOutcome;
  std::string_view otherOutcome;
};

// Deals twice, so the first played card stands ahead of the rest of the hand. The match must
// already hold two turn states, because the answers of turns 0 and 1 are written here.
void Seat(TestMatch& match, int player, const Side& side) {
  const std::vector<int> plays = Cards(side.plays);
  match.Deal(player, plays.empty() ? "" : Names({plays.data(), 1}));
  match.Deal(player, side.hand, side.deck, side.used);
  match.player[player].plays.assign(plays.begin(), plays.end());
  match.player[player].answer = side.answer;
  for (const int turn : {0, 1}) match.state.turnStates[turn].answers[player] = side.streak ? kCorrectAnswer : 1;
}

/// Whatever differs from a turn in which nothing happened. `lost` are the cards that reached the graveyard.
std::string Outcome(TestMatch& match, int player, const Side& side) {
  const NetworkPlayerData& cards = match.cards.GetPlayer(player);
  const ShowQuestionRequest& question = match.player[player].lastQuestion;
  std::vector<std::string> parts;
  // Adds a part only when the value is not the usual one, so a question with the normal timer of
  // 10 leaves no trace and one cut to 3 reads "timer 3".
  const auto number = [&](std::string_view label, int value, int usual) {
    if (value != usual) parts.push_back(fmt::format("{0} {1}", label, value));
  };
  const auto pile = [&](std::string_view label, std::span<const int> ids) {
    if (!ids.empty()) parts.push_back(fmt::format("{0} {1}", label, Names(ids)));
  };

  number("goals", match.state.turnStates[2].score[player], 0);
  number("timer", question.timer, 10);
  number("tries", question.tries, 1);
  number("answers", question.numberOfAnswers, 3);
  number("delay", question.timePenalty, 0);
  number("draws", match.state.GetCurrentTurnState().drawCount[player], 1);
  pile("hand", cards.hand.Cards());
  pile("deck", cards.deck);
  // New cards join the graveyard at the back, so skipping as many as were there at the start
  // leaves this turn's. With "T1 T1" used and T1 T1 K5 T6 in the pile, the text is "lost K5 T6".
  pile("lost", std::span(cards.graveyard.Cards()).subspan(Cards(side.used).size()));
  // Reads the last entry of the field, so the continuous slot has to remain the last one.
  if (cards.field[kContinuousSlot] != kNone) pile("stays", std::span(cards.field).last(1));
  return fmt::format("{0}", fmt::join(parts, ", "));
}

/// Plays the third turn of a match, once from each seat.
void ExpectOutcomes(std::initializer_list<Case> cases, std::vector<int> seats = {0, 1}) {
  // Each seat gets a fresh match, so nothing carries over between runs. Playing from both seats
  // shows that an effect does not depend on who hosts; a case where it does must pass its own
  // `seats`.
  for (const Case& test : cases) {
    for (const int owner : seats) {
      SCOPED_TRACE(fmt::format("player {0} plays {1}", owner, test.own.plays));
      TestMatch match;
      // Two finished turns and index 2 make the next turn the third, which is where `Outcome`
      // looks for the goals. This has to come before `Seat`, which fills in those two turns.
      match.state.turnStates.resize(2);
      match.state.currentTurnIndex = 2;
      Seat(match, owner, test.own);
      Seat(match, OtherPlayer(owner), test.other);
      match.PlayTurnAsDealt();
      EXPECT_EQ(Outcome(match, owner, test.own), test.ownOutcome);
      EXPECT_EQ(Outcome(match, OtherPlayer(owner), test.other), test.otherOutcome);
    }
  }
}

// The neutral opponent: no cards and no answer that scores.
constexpr Side kSilent;
constexpr Side kWinner{.answer = kRightAndFast};

// A right and fast answer is worth one goal by itself, so "goals 2" for A1 is that goal and one
// from the card. A wrong answer with A1 costs one. A4 takes a goal from the other side even when
// that side wins: 1 - 1 = 0, hence the empty outcome against `kWinner`.
TEST_F(CardEffects, Attacking) {
  // Two limits show up in these rows. A hand holds six cards: with five K5 in the other hand, A8
  // adds A1 as the sixth, A2 goes to the graveyard and A3 stays in the deck. A9 acts on four used
  // Attacking cards and a wrong answer from the opponent; with K1 in place of the fourth, nothing
  // happens.
  ExpectOutcomes({
      {{.plays = "A1", .answer = kRightAndFast}, kSilent, "goals 2, lost A1", ""},
      {{.plays = "A1", .answer = kWrong}, kWinner, "goals -1, lost A1", "goals 1"},
      {{.plays = "A1", .answer = kRightButSlow}, kWinner, "lost A1", "goals 1"},
      {{.plays = "A1"}, kSilent, "lost A1", ""},
      {{.plays = "A2", .hand = "K1 T1", .answer = kRightAndFast}, kSilent, "goals 2, hand K1, lost T1 A2", ""},
      {{.plays = "A2", .answer = kRightAndFast}, kSilent, "goals 2, lost A2", ""},
      {{.plays = "A3", .answer = kRightAndFast, .streak = true}, kSilent, "goals 1, lost A3", "goals -1"},
      {{.plays = "A3"}, {.streak = true}, "lost A3", ""},
      {{.plays = "A4", .hand = "K1 T1 A1"}, kSilent, "hand K1, lost A1 T1 A4", "goals -1"},
      {{.plays = "A4", .hand = "K1"}, kWinner, "lost K1 A4", ""},
      {{.plays = "A5 A1", .deck = "A1", .answer = kRightAndFast}, kSilent, "goals 2, lost A1 A5", ""},
      {{.plays = "A5 A1", .hand = "A1", .deck = "K1"}, kSilent, "hand A1 K1, lost A5", ""},
      {{.plays = "A5 A1", .hand = "A1"}, kSilent, "hand A1, lost A5", ""},
      {{.plays = "A5 K5", .hand = "K5 K5 K5 K5 K5 K5", .deck = "A1"},
       kSilent,
       "hand K5 K5 K5 K5 K5 K5, lost A1 A5",
       ""},
      {{.plays = "A6", .hand = "K1 T1 A1", .answer = kRightAndFast}, kSilent, "goals 3, hand K1, lost A1 T1 A6", ""},
      {{.plays = "A7", .answer = kRightAndFast}, {.answer = kRightButSlow}, "goals 1, lost A7", ""},
      {{.plays = "A8", .answer = kRightAndFast},
       {.hand = "K5 K5 K5 K5 K5", .deck = "A1 A2 A3"},
       "goals 2, lost A8",
       "hand K5 K5 K5 K5 K5 A1, deck A3, lost A2"},
      {{.plays = "A9", .used = "A1 A1 A2 A3"}, {.answer = kWrong}, "lost A9", "goals -1"},
      {{.plays = "A9", .used = "A1 A1 A2 A3"}, kSilent, "lost A9", ""},
      {{.plays = "A9", .used = "A1 A1 A2 K1"}, {.answer = kWrong}, "lost A9", ""},
      {{.plays = "A10", .answer = kRightAndFast}, kSilent, "goals 2, timer 3, lost A10", "goals -1"},
      {{.plays = "A10", .answer = kWrong}, kSilent, "goals -1, timer 3, lost A10", ""},
  });
}

// Conditions are tested on both sides of their threshold: K7 needs two used K1 and does nothing
// with one, K9 three, K10 five. K4 ignores a K1 that is merely in the hand, but counts one played
// in the same turn. Against A10 the timer ends at 3 and not at K7's 2, since A10 resolves later.
TEST_F(CardEffects, Knowledge) {
  ExpectOutcomes({
      {{.plays = "K1 K2 K6 K5", .hand = "K2 K6 K5"}, kSilent, "tries 2, lost K1 K2 K5 K6", ""},
      {{.plays = "K1 T3", .hand = "T3 A1"}, kSilent, "hand T3 A1, lost K1", ""},
      {{.plays = "K3 A1", .hand = "A1", .deck = "K5 A2"}, kSilent, "hand A1 K5, deck A2, lost K3", ""},
      {{.plays = "K4", .used = "K1"}, kSilent, "answers 2, lost K4", ""},
      {{.plays = "K4", .hand = "K1", .used = "A1"}, kSilent, "hand K1, lost K4", ""},
      {{.plays = "K1 K4", .hand = "K4"}, kSilent, "answers 2, lost K4 K1", ""},
      {{.plays = "K7", .used = "K1 K1"}, kSilent, "lost K7", "timer 2"},
      {{.plays = "K7", .used = "K1"}, kSilent, "lost K7", ""},
      {{.plays = "K7", .used = "K1 K1"}, {.plays = "A10"}, "lost K7", "timer 3, lost A10"},
      {{.plays = "K8", .used = "K1 K1", .answer = kRightButSlow}, kWinner, "goals 1, lost K8", ""},
      {{.plays = "K8", .used = "K1 K1", .answer = kWrong}, kWinner, "lost K8", "goals 1"},
      {{.plays = "K8", .used = "K1", .answer = kRightButSlow}, kWinner, "lost K8", "goals 1"},
      {{.plays = "K9", .used = "K1 K1 K1"}, kSilent, "lost K9", "delay 2"},
      {{.plays = "K9", .used = "K1 K1"}, kSilent, "lost K9", ""},
      {{.plays = "K10", .used = "K1 K1 K1 K1 K1"}, kSilent, "stays K10", ""},
      {{.plays = "K10", .used = "K1 K1 K1 K1"}, kSilent, "lost K10", ""},
  });
}

// T5 cancels the other card but not the answer, so A1 with a right answer still earns one goal. T7
// puts the hand under the deck and draws as many again: A1 A2 A3 A4 under K5 K1 gives K5 K1 A1 A2,
// of which K5 is played, leaving K1 A1 A2 in hand and A3 A4 in the deck.
TEST_F(CardEffects, Tactical) {
  ExpectOutcomes({
      {{.plays = "T1", .deck = "A1 A2 A3"}, kSilent, "hand A1 A2, deck A3, lost T1", ""},
      {{.plays = "T2 K5", .hand = "A1 K1"}, {.hand = "K5"}, "tries 2, hand K1, lost K5 T2", "hand A1"},
      {{.plays = "T2"}, {.hand = "K5"}, "hand K5, lost T2", ""},
      {{.plays = "T2", .hand = "A1"}, kSilent, "lost T2", "hand A1"},
      {{.plays = "T3 K5", .hand = "K5", .deck = "K1 A2"}, kSilent, "tries 2, hand A2, deck K1 A2, lost K5 T3", ""},
      {{.plays = "T3 K5", .hand = "K5"}, kSilent, "tries 2, lost K5 T3", ""},
      {{.plays = "T3 T3", .deck = "T3"}, kSilent, "hand T3, deck T3, lost T3", ""},
      {{.plays = "T5", .hand = "K1"}, {.plays = "A1", .answer = kRightAndFast}, "lost K1 T5", "goals 1, lost A1"},
      {{.plays = "T5", .hand = "K1"}, kSilent, "lost K1 T5", ""},
      {{.plays = "T6 K5", .used = "T1 T1"}, {.hand = "K9 K5"}, "tries 2, lost K5 T6", "hand K9"},
      {{.plays = "T6 K5", .hand = "K5", .used = "T1 T1"}, kSilent, "tries 2, lost K5 T6", ""},
      {{.plays = "T6", .used = "T1"}, {.hand = "K5"}, "lost T6", "hand K5"},
      {{.plays = "T7 K5", .hand = "A1 A2 A3 A4", .deck = "K5 K1"},
       kSilent,
       "tries 2, hand K1 A1 A2, deck A3 A4, lost K5 T7",
       ""},
      {{.plays = "T8", .deck = "T1"}, {.hand = "K5"}, "hand T1 K5, lost T8", ""},
      {{.plays = "T8", .deck = "A1"}, {.hand = "K5"}, "hand A1, lost T8", "hand K5"},
      {{.plays = "T8", .hand = "K5 K5 K5 K5 K5 K5", .deck = "T1"},
       {.hand = "A1"},
       "hand K5 K5 K5 K5 K5 K5, lost T1 T8",
       "hand A1"},
      {{.plays = "T9", .streak = true}, {.plays = "T9", .streak = true}, "draws 2, lost T9", "draws 2, lost T9"},
      {{.plays = "T9", .streak = true}, {.plays = "A3", .streak = true}, "goals -1, draws 2, lost T9", "lost A3"},
      {{.plays = "T9"}, kSilent, "lost T9", ""},
      {{.plays = "T10", .hand = "T1 T1 A1 A1"},
       {.hand = "K5 K5 K5"},
       "hand T1 T1 A1 A1, lost T10",
       "hand K5, lost K5 K5"},
      {{.plays = "T10", .hand = "T1 T1 T1 A1"}, {.hand = "K5"}, "hand T1 T1 T1 A1, lost T10", "lost K5"},
      {{.plays = "T10", .hand = "T1 T1 T1"}, {.hand = "K5"}, "hand T1 T1 T1, lost T10", "hand K5"},
  });
}

// The host's T5 costs him his K1 and cancels the guest's, who therefore keeps his own K1. From
// seat 1 the two outcomes would change places, so only seat 0 is played.
TEST_F(CardEffects, OfTwoRedCardsTheHostsComesFirst) {
  const Side sendsOff{.plays = "T5", .hand = "K1"};
  ExpectOutcomes({{sendsOff, sendsOff, "lost K1 T5", "hand K1, lost T5"}}, {0});
}

// The map sorts by priority, and cards of equal priority keep the order of the enum. The sequence
// matters to the tables above: T5 at 1 must act before the cards it cancels, such as A1 at 8.
TEST_F(CardEffects, ResolveInTheirOrderOfPriority) {
  std::map<int, std::vector<int>> byPriority;
  for (const Effect effect : EnumValues<Effect>()) {
    byPriority[EffectFactory::GetEffect(effect).Priority()].push_back(CardId(effect));
  }
  std::string order;
  for (const auto& [priority, cards] : byPriority) order += fmt::format("{0}: {1}. ", priority, Names(cards));
  EXPECT_EQ(order,
            "1: T5. 2: A2 A4 A6 T2 T10. 3: A5 A8 T1 T3 T4 T6 T7 T8 T9. 4: K1 K2 K3 K4 K5 K6 K7 K8 K9 K10. "
            "5: A10. 6: A3. 7: A9. 8: A1 A7. ");
  // Ids have gaps: 10 and 99 lie between the Attacking and the Tactical cards, and 210 is one past
  // K10. A cast can produce such values, so the lookup has to refuse them.
  for (const int unknown : {-1, 10, 99, 210}) {
    EXPECT_THROW(EffectFactory::GetEffect(static_cast<Effect>(unknown)), std::out_of_range);
  }
}

// Every pick answers 1, so the expected tags tell which cards asked for a category. K3 asks only
// if it draws a Knowledge card: K5 leads to tag 21, A1 to none. Six A1 beside it fill the hand,
// yet the pick is still made. Two K2 add their tag once but are both shown.
TEST_F(CardEffects, PickedCategoriesReachTheQuestionWithTheirCards) {
  struct Pick {
    std::string_view plays, hand, deck;
    std::vector<int> tags;
    std::string_view shown;
  };
  for (const Pick& test : std::initializer_list<Pick>{
           {"K1 K2 K6", "K1 K2 K6", "", {11, 31, 41}, "K1 K2 K6"},
           {"K3", "K3", "K5", {21}, "K3"},
           {"K3", "K3 A1 A1 A1 A1 A1 A1", "K5", {21}, "K3"},
           {"K3", "K3", "A1", {}, ""},
           {"K2 K2 K7", "K2 K2 K7", "", {31}, "K2 K2 K7"},
           {"K1 K4", "K1 K4", "", {41}, "K1 K4"},
           {"K5", "K5", "", {}, "K5"},
       }) {
    SCOPED_TRACE(test.plays);
    TestMatch match;
    // Unlike `Side`, the hand here names the played cards as well, since nothing deals the first
    // one separately.
    match.Deal(1, test.hand, test.deck);
    std::ranges::copy(Cards(test.plays), std::back_inserter(match.player[1].plays));
    match.player[1].onPick = [](const auto&) { return 1; };
    match.PlayTurnAsDealt();
    EXPECT_EQ(match.questions.tags, test.tags);
    EXPECT_EQ(Names(match.player[0].lastQuestion.affectingCards), test.shown);
  }
}

// Collects what T4 brings over 100 fresh matches and expects all ten cards of the class. If they
// are equally likely, a given card is missed with a chance of 0.9^100, about 1 in 38,000. For
// Tactical the ten include T4 itself.
TEST_F(CardEffects, T4BringsAnyCardOfThePickedClass) {
  for (const CardClass wanted : {CardClass::Attacking, CardClass::Knowledge, CardClass::Tactical}) {
    std::set<int> seen;
    for (int attempt = 0; attempt < 100; ++attempt) {
      TestMatch match;
      match.Deal(0, "T4");
      match.player[0].plays = {CardId(Effect::T4)};
      match.player[0].onPick = [wanted](const auto&) { return ToInt(wanted); };
      match.PlayTurnAsDealt();
      // Stops the test before the next line would read the first card of an empty hand.
      ASSERT_EQ(match.cards.GetPlayer(0).hand.GetClassCount(wanted), 1);
      seen.insert(match.cards.GetPlayer(0).hand[0]);
    }
    EXPECT_EQ(seen.size(), 10u);
  }
}

TEST_F(CardEffects, A7TurnsTheQuestionOnARollOfFiftyOrLess) {
  for (const auto& [roll, toss, goals] : {std::tuple{50, "0 heads", PerPlayer<int>{1, 0}}, {51, "0 tails", {0, 1}}}) {
    // Searches for a seed whose first roll is the wanted one, then restarts the shared generator
    // from it. This works only while A7's roll is the first number drawn after that, so a new draw
    // earlier in the turn would break the test.
    std::uint64_t seed = 0;
    while (Random(seed).Range(0, 100) != roll) ++seed;
    Random::Shared() = Random(seed);

    TestMatch match;
    match.Deal(0, "A7");
    match.player[0].plays = {CardId(Effect::A7)};
    // Player 0 is right but slower, so the goal would go to player 1. Heads turns that round, and
    // tails leaves it.
    match.player[0].answer = kRightButSlow;
    match.player[1].answer = kRightAndFast;
    match.PlayTurnAsDealt();
    EXPECT_THAT(match.screen.steps, Contains(toss));
    EXPECT_EQ(match.state.cumulativeScore, goals);
  }
}

TEST_F(CardEffects, K10GrowsEveryTurnAndOutlastsARedCard) {
  // A second K10 in the sixth turn counts as a Knowledge card for the first. It takes the first one's place, and
  // starts a count of its own, only if it is not sent off.
  struct Case {
    std::string_view name;
    std::vector<int> otherPlays;
    std::vector<int> delays;
  };
  const int t5 = CardId(Effect::T5);
  for (const Case& test : std::initializer_list<Case>{
           {"second K10 stays", {kNone, t5}, {0, 1, 3, 4, 2, 8, 1}},
           {"second K10 sent off", {kNone, t5, kNone, kNone, kNone, t5}, {0, 1, 3, 4, 2, 8, 9}},
       }) {
    SCOPED_TRACE(test.name);
    TestMatch match;
    // The five used K1 meet K10's condition, so it stays on the field from the first turn.
    match.Deal(0, "K10 A1 K5 A1 K9 K10", "", "K1 K1 K1 K1 K1");
    match.Deal(1, "T5 T5 A1");
    std::ranges::copy(Cards("K10 A1 K5 A1 K9 K10"), std::back_inserter(match.player[0].plays));
    match.player[1].plays.assign(test.otherPlays.begin(), test.otherPlays.end());

    // The count grows by one a turn, and by one more when a Knowledge card is played: 1, then 3
    // with K5, 4, 6 with K9 and 8 with the second K10. The fifth turn shows 2 in place of 6. The
    // seventh shows 9 if the first K10 is still there, or 1 if the second took over.
    std::vector<int> delays;
    for (int turn = 0; turn < 7; ++turn) {
      match.PlayTurn();
      delays.push_back(match.player[1].lastQuestion.timePenalty);
    }
    // K9 sets the delay outright.
    EXPECT_EQ(delays, test.delays);
    // One K10 in either case: the first when it was replaced, the second when it was sent off.
    EXPECT_EQ(match.cards.GetPlayer(0).graveyard.GetCardCount(CardId(Effect::K10)), 1);
  }
}

TEST_F(CardEffects, AHandShowsWhichConditionsHold) {
  TestMatch match;
  match.Deal(0, "K4 K7 A3 T3 K4 T10", "", "K1");
  // One finished turn, answered correctly, is not yet a streak, so A3 is listed as not activated.
  match.state.turnStates.resize(1);
  match.state.turnStates[0].answers = {kCorrectAnswer, kCorrectAnswer};
  match.state.currentTurnIndex = 1;
  const auto describe = [](const ChooseCardFromHandRequest& request) {
    std::string text;
    for (const auto& [card, count, state] : request.cardsInput) {
      text += fmt::format("{0}x{1} {2}, ", static_cast<Effect>(card), count, state);
    }
    return text + (request.isSkippable ? "may pass" : "must play");
  };

  using namespace MatchHelper;
  // The two K4 share one entry, at the place of the first. One used K1 is enough for K4 but not
  // for K7, and T3 cannot be chained.
  EXPECT_EQ(describe(CreateChooseCardRequest(0, match.state, match.cards, /*chainableOnly=*/true, /*skippable=*/true)),
            "K4x2 Activated, K7x1 NotActivated, A3x1 NotActivated, T3x1 NotPlayable, T10x1 Activated, may pass");
  // When a single card is demanded, it is playable even though its condition does not hold, and
  // passing is not allowed.
  EXPECT_EQ(describe(CreateChooseCardRequestOneCardOnly(0, match.state, match.cards, false, CardId(Effect::K7))),
            "K4x2 NotPlayable, K7x1 Playable, A3x1 NotPlayable, T3x1 NotPlayable, T10x1 NotPlayable, must play");
  // A1 is not in the hand, so demanding it would leave nothing to play. The request falls back to
  // the ordinary one, which may be passed.
  EXPECT_EQ(CreateChooseCardRequestOneCardOnly(0, match.state, match.cards, false, CardId(Effect::A1)),
            CreateChooseCardRequest(0, match.state, match.cards, false, true));
}

}  // namespace
}  // namespace marma::testing
