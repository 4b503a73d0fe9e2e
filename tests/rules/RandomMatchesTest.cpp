/*
 * Plays whole matches between two scripted players with random decks and replies, and checks that
 * cards, scores, answers and questions still add up. PlayMatches reseeds the shared Random for
 * each match, and PlayMatch deals the decks, scripts both sides and runs the turns. The checks
 * throw through Invariant, so that one catch can report the seed along with the steps the screen
 * recorded. Roll draws from that shared generator, so adding, removing or reordering a roll
 * changes the match that a seed stands for.
 */
#include <limits>

#include "platform/core/ExtensionMethods.h"
#include "rules/BackupQuestionsSo.h"
#include "rules/CardsSosList.h"
#include "tests/support/rules/TestMatch.h"

namespace marma::testing {
namespace {

using ExtensionMethods::GetRandomItem;

constexpr int kTurns = 7;

// The upper bound is left out, and callers count on it: RandomDeck indexes with Roll(0, size), and
// Roll(0, 2) is a coin toss between 0 and 1.
int Roll(int min, int max) {
  return Random::Shared().Range(min, max);
}

// Throws instead of using a test assertion, since a helper's assertion would not know the seed,
// which the catch in PlayMatches adds.
void Invariant(bool holds, const char* broken) {
  if (!holds) throw std::logic_error(broken);
}

std::vector<int> Sorted(std::vector<int> cards) {
  std::ranges::sort(cards);
  return cards;
}

/// Of any cards, of one class so that its conditions are met, or of two cards so that chains run long.
std::vector<int> RandomDeck() {
  const CardsSosList& catalogue = MasterManagerSO::cardsSOsList();
  const auto anyCard = [&] { return catalogue.actionCards[Roll(0, std::ssize(catalogue.actionCards))].cardID; };
  // Styles 0 to 2 take the cards of that class plus two of any kind, 3 takes thirty random ones,
  // and 4 only two, which a deck of 12 to 16 cards then repeats many times.
  const int style = Roll(0, 5);
  std::vector<int> pool = style < 3 ? catalogue.GetCardsOfClass(static_cast<CardClass>(style)) : std::vector<int>{};
  for (int extra = style == 3 ? 30 : 2; extra > 0; --extra) pool.push_back(anyCard());

  std::vector<int> deck(Roll(12, 17));
  std::ranges::generate(deck, [&] { return GetRandomItem(pool); });
  return deck;
}

void PlayHonestly(ScriptedPlayer& player) {
  player.onHand = [](const ChooseCardFromHandRequest& request) {
    // Only one card is looked at: if it can't be played the reply is kNone, even when another card
    // could be. One time in ten a playable card is held back too.
    const CardInput card = GetRandomItem(request.cardsInput);
    return card.IsPlayable() && Roll(0, 10) > 0 ? card.cardId : kNone;
  };
  player.onPick = [](const std::vector<int>& offer) { return GetRandomItem(offer); };
  // Raising the rolls -2 and -1 to 0 makes answer 0 come up three times in five. One time in ten
  // the answer is then lowered by one, so it ranges from -1 to 2, with a time from 0 to 9.5 in
  // half steps.
  player.onQuestion = [] { return InputResult{std::max(Roll(-2, 3), 0) - (Roll(0, 10) == 0), Roll(0, 20) / 2.f}; };
}

int AnyNumber() {
  using Limits = std::numeric_limits<int>;
  return GetRandomItem(std::array{Roll(-3, 12), Roll(100, 111), Roll(200, 211), Limits::min(), Limits::max()});
}

/// Half of the replies are anything at all, and the others take no notice of what is locked.
void Cheat(ScriptedPlayer& player) {
  player.onHand = [](const ChooseCardFromHandRequest& request) {
    return Roll(0, 2) ? AnyNumber() : GetRandomItem(request.cardsInput).cardId;
  };
  player.onPick = [](const std::vector<int>& offer) { return Roll(0, 2) ? AnyNumber() : GetRandomItem(offer); };
  player.onQuestion = [] {
    using Limits = std::numeric_limits<float>;
    // The time is drawn apart from the answer, so a correct answer also arrives with a NaN,
    // infinite or negative time. CheckTurn then demands that whatever was counted is finite.
    const std::array times{0.f, 4.f, -1.f, Limits::max(), Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()};
    return InputResult{Roll(0, 2) ? AnyNumber() : kCorrectAnswer, GetRandomItem(times)};
  };
}

// The expected list is taken by value because the copies are added to it here, while the caller
// passes the same starting list for each check of the match.
void CheckCards(const TestMatch& match, std::vector<int> expected) {
  std::vector<int> found;
  for (const int player : kPlayers) {
    const NetworkPlayerData& cards = match.cards.GetPlayer(player);
    const NetworkPlayerData& shown = match.screen.board[player];
    Invariant(cards.hand.Count() <= 6, "a hand holds more than six cards");
    Invariant(shown.deck == cards.deck && shown.hand.Cards() == cards.hand.Cards() && shown.field == cards.field &&
                  shown.graveyard.Cards() == cards.graveyard.Cards(),
              "the devices see other cards than the host has");

    for (const auto* pile : {&cards.deck, &cards.hand.Cards(), &cards.graveyard.Cards()}) {
      found.insert(found.end(), pile->begin(), pile->end());
    }
    // An empty field holds kNone, which is no card and would spoil the comparison.
    std::ranges::remove_copy(cards.field, std::back_inserter(found), kNone);
    std::ranges::copy(match.player[player].copies, std::back_inserter(expected));
  }
  Invariant(Sorted(std::move(found)) == Sorted(std::move(expected)), "a card was lost or came from nowhere");
}

void CheckTurn(const TestMatch& match, int index, PerPlayer<int> scoreBefore) {
  const TurnState& turn = match.state.turnStates.at(index);
  for (const int player : kPlayers) {
    Invariant(match.cards.GetPlayer(player).GetOccupiedFields(kContinuousSlot).empty(), "a card was left on the field");
    // The total stops at zero: 3 points before and -5 in the turn must give 0, not -2.
    Invariant(match.state.cumulativeScore[player] == std::max(0, scoreBefore[player] + turn.score[player]),
              "the score does not add up");
    Invariant(turn.answers[player] >= kNone && turn.answers[player] < 3 && std::isfinite(turn.answerTimes[player]) &&
                  (turn.answers[player] == kNone || turn.answerTimes[player] >= 0),
              "an illegal answer was counted");
  }
}

void PlayMatch(TestMatch& match, PerPlayer<bool> cheats) {
  std::vector<int> brought;
  for (const int player : kPlayers) {
    match.cards.GetPlayer(player).deck = RandomDeck();
    // Noted before StartMatch, while the cards are all still in the decks.
    std::ranges::copy(match.cards.GetPlayer(player).deck, std::back_inserter(brought));
    (cheats[player] ? Cheat : PlayHonestly)(match.player[player]);
    match.player[player].thinkingFrames = Roll(0, 2);
  }

  Await(match.engine.StartMatch());
  for (int turn = 0; turn < kTurns; ++turn) {
    const PerPlayer<int> scoreBefore = match.state.cumulativeScore;
    match.PlayTurn([&] { CheckCards(match, brought); });
    CheckTurn(match, turn, scoreBefore);
  }
  const auto& asked = match.state.lastQuestionsIds;
  Invariant(std::set(asked.begin(), asked.end()).size() == kTurns, "a question was repeated or missing");
}

/// The seed decides everything about a match, so a failure replays by narrowing the range to it.
void PlayMatches(std::uint64_t firstSeed, std::uint64_t count) {
  const Runtime runtime;
  const auto config = LoadJson<MatchConfig>(ContentPath("server/remote-config/Default_Match.json"));
  BackupQuestionsSo bank = MasterManagerSO::BackupQuestionsSo();
  bank.questions.resize(kTurns + 1);  // So few that a repeat would show.

  std::set<int> resolved;
  for (auto seed = firstSeed; seed < firstSeed + count; ++seed) {
    Random::Shared() = Random(seed);
    TestMatch match(QuestionHandlers{&bank}, config);
    try {
      // Of each four seeds, the first two are honest on both sides, the third has only the second
      // player cheat, and the fourth has both cheat.
      PlayMatch(match, {seed % 4 == 3, seed % 4 >= 2});
    } catch (const std::exception& error) {
      // FAIL also returns, so the first broken seed ends the run and the count of played cards
      // below is skipped.
      FAIL() << "seed " << seed << ": " << error.what() << "\n" << PrintToString(match.screen.steps);
    }
    for (const TurnState& turn : match.state.turnStates) {
      for (const EffectQueueItem& item : turn.effectsQueue) resolved.insert(item.cardId);
    }
  }
  // This needs many matches: a range narrowed to one seed for a replay may fail here although its
  // match was fine.
  EXPECT_EQ(resolved.size(), MasterManagerSO::cardsSOsList().actionCards.size()) << "Some cards were never played.";
}

TEST(RandomMatches, KeepTheInvariants) {
  PlayMatches(0, 2'000);
}

// Starts at the seed where the short test stops, so no match is played by both.
TEST(SoakRandomMatches, KeepTheInvariants) {
  PlayMatches(2'000, 1'000'000);
}

}  // namespace
}  // namespace marma::testing
