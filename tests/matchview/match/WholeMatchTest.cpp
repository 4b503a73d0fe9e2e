/*
 * Plays entire matches between a local host and the real match view, and compares the screen with
 * the host's data after every turn. A MatchDriver makes the moves through the simulated player,
 * and Play ties it to one LocalMatch and its checks. The driver remembers the cards it has played,
 * which lets the first test go on from game to game until none is left. The last test breaks a
 * match off in the middle of a move and checks that no wait stays open.
 */
#include "platform/core/ExtensionMethods.h"
#include "rules/CardsSosList.h"
#include "tests/support/match/LocalMatch.h"
#include "tests/support/match/MatchDriver.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

using Move = MatchDriver::Move;

class WholeMatch : public SceneTest {
 protected:
  std::string ShownScore(const char* side) { return Get<QQuickItem>(side).findChild<Label*>("ScoreText")->Text(); }

  // Compares counts, score and field for both sides, but the cards of the hand by id for the
  // player's own side alone, since the opponent's lie face down.
  void ExpectSideToAgree(MatchWorldView& view, const NetworkPlayerData& cards, int score) {
    const PlayerWorldViewRefs& board = view.GetPlayerRefs(cards.playerId);
    const bool isOwn = view.IsMainPlayer(cards.playerId);
    EXPECT_EQ(ShownScore(isOwn ? "OwnScore" : "OpponentScore"), std::to_string(score));
    EXPECT_EQ(board.DeckCards().size(), cards.deck.size());
    EXPECT_EQ(board.HandCards().size(), cards.hand.Count());
    for (int slot = 0; slot < std::ssize(cards.field); ++slot) {
      const auto* card = board.GetCardOnField(slot);
      // An empty slot is kNone in the host's data and a null card on the board.
      EXPECT_EQ(card ? card->CardID() : kNone, cards.field[slot]) << "slot " << slot;
      if (card) {
        // The right card is not enough: it must also have come to rest on its slot.
        EXPECT_LT((card->Position() - board.GetFieldPosition(slot)).Length(), 0.01f);
      }
    }

    std::vector<int> hand;
    for (const auto* card : board.HandCards()) {
      EXPECT_EQ(card->Interactable().FaceUp(), isOwn);
      EXPECT_FALSE(MatchWorldView::CheckIsInField(card->Position(), 5, 5));
      if (isOwn) hand.push_back(card->CardID());
    }
    if (!isOwn) return;
    // The order in the hand is the view's own affair, so it is not compared.
    EXPECT_THAT(hand, UnorderedElementsAreArray(cards.hand.Cards()));
    EXPECT_EQ(view.WorldRefs().GraveyardView().Counts(), cards.graveyard.GetCardsCountArray());
  }

  /// Plays to the end, checking the screen after every turn.
  void Play(int seat, PerPlayer<std::vector<int>> decks) {
    LocalMatch match(seat, decks);
    match.TurnShown.Subscribe(match, [&](const PlayersNetworkVariable& cards, PerPlayer<int> score) {
      SCOPED_TRACE(fmt::format("seat {0}, turn {1}", seat, match.TurnsShown()));
      for (const int side : kPlayers) ExpectSideToAgree(match.View(), cards.GetPlayer(side), score[side]);
    });
    driver.PlayUntil([&] { return match.IsOver(); });
    // The next game looks up its score and cards by name, so this view must not linger.
    match.View().Destroy();
  }

  // Shared by all the games of a test, so that its set of played cards keeps growing.
  MatchDriver driver{player};
};

TEST_F(WholeMatch, TheScreenAgreesWithTheHostUntilEveryCardHasBeenPlayed) {
  std::vector<int> all;
  for (const ActionCardSO& card : MasterManagerSO::cardsSOsList().actionCards) all.push_back(card.cardID);
  for (int game = 0; driver.played.size() < all.size() && !HasFailure(); ++game) {
    // Chance decides what gets played, so a card that never comes up ends the test after 16 games
    // instead of looping forever.
    ASSERT_LT(game, 16) << "Played only " << PrintToString(driver.played);
    const int seat = game % 2;
    PerPlayer<std::vector<int>> decks{all, all};
    for (auto& deck : decks) ExtensionMethods::Shuffle(deck);
    // Moves the cards not yet played to the front, still in shuffled order, so that the cut to 16
    // below keeps them. With 5 left, the deck holds those 5 and 11 others.
    std::ranges::stable_partition(decks[seat], [&](int card) { return !driver.played.contains(card); });
    for (auto& deck : decks) deck.resize(16);
    Play(seat, decks);
  }
}

/// Run by `tools/tour --suite match`, this leaves a film strip of a match from each side.
class MatchFilm : public WholeMatch, public WithParamInterface<int> {};

TEST_P(MatchFilm, ShowsTheBusiestCards) {
  Lifetime camera;
  int frame = 0;
  runtime.Cleanup.Subscribe(camera, [&] {
    // Five digits keep the pictures in order when sorted by name: seat0-00150, seat0-00300 and so
    // on.
    if (++frame % 150 == 0) player.Snap(fmt::format("seat{0}-{1:05}", GetParam(), frame));
  });
  const auto deck = DeckOf("T1 A2 T2 K1 T3 A7 T4 K5 T5 A6 T6 K8 T7 A3 T8 K10");
  // The second seat gets the same cards in reverse, so the two sides open with different ones.
  Play(GetParam(), {deck, {deck.rbegin(), deck.rend()}});
}

INSTANTIATE_TEST_SUITE_P(, MatchFilm, Values(0, 1));

class Concession : public SceneTest, public WithParamInterface<Move> {};

TEST_P(Concession, ClearingTheBoardEndsTheWaitThatIsOpenAndAllLaterOnes) {
  const auto deck = DeckOf("T1 K1 T2 K2 T3 K3 T4 K4 T5 K5 T6 K6 T7 K7 T8 K8");
  LocalMatch match(0, {deck, deck});
  struct Conceded {};
  MatchDriver driver(player);
  driver.beforeMove = [](Move move) {
    // Thrown before the move is made, so the view's request is still unanswered when the driver
    // unwinds. It also proves that this kind of move came up.
    if (move == GetParam()) throw Conceded();
  };
  ASSERT_THROW(driver.PlayUntil([&] { return match.IsOver(); }), Conceded);

  match.End();
  MatchWorldView& view = match.View();
  Await(view.ClearFieldHandler());
  EXPECT_TRUE(RunUntil([&] { return view.WorldRefs().TaskQueue().TasksCount() == 0; }, 1s));
  EXPECT_FALSE(player.Sees("Card") || player.Sees("Question_Text"));
  // With the board cleared, a further clearing and any new question must be done at once, with
  // kNone for a card, or the caller would wait for a player who has left.
  EXPECT_TRUE(view.ClearFieldHandler().IsDone());
  EXPECT_EQ(view.ChooseCardFromHand(0, {}).Result(), kNone);
  EXPECT_TRUE(view.AwaitQuestionAnswer().IsDone());
}

INSTANTIATE_TEST_SUITE_P(, Concession, Values(Move::PlayCard, Move::PickCard, Move::PickCategory, Move::Answer));

}  // namespace
}  // namespace marma::testing
