/*
 * Drives the match board without a match behind it: the tests call the view's handlers as a match
 * would, touch the cards through the player, and look at hands, slots, panels and timings.
 * `BoardTest` sets up the view and both decks before each test, and `Deal` fills the hands.
 * Handlers return tasks; a test awaits one to see its end, or keeps it to act while it runs. The
 * last tests cover how cameras and objects fit different screen shapes.
 */
#include "foundation/Actions.h"
#include "foundation/MasterManagerSO.h"
#include "matchview/MatchWorldView.h"
#include "matchview/endmatch/ScreenFit.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

using enum Effect;

constexpr int kOwn = 0;
constexpr int kOpponent = 1;

class BoardTest : public SceneTest {
 protected:
  // The view needs its sides and player data before the decks. Each deck gets 16 cards with id 0,
  // the id of `A1`.
  BoardTest() {
    view.ViewAssignHandler(kOwn);
    view.SetPlayersDataHandler();
    for (const int side : kPlayers) Await(view.CreateDeckHandlerHandler(side, std::vector<int>(16)));
  }

  // `overflow` says how many of the cards find no room. They also go into the graveyard's first
  // count, so they should be of the first class.
  void Deal(int side, std::vector<Effect> cards, int overflow = 0) {
    AddCardsToHandRequest request{.cardsToDiscardCount = overflow, .graveyard = {overflow, 0, 0}};
    for (const Effect card : cards) request.cardsToAdd.push_back(CardId(card));
    Await(view.DrawCardHandler(side, request));
    player.Wait(500ms);
  }
  std::vector<int> Hand() const {
    std::vector<int> ids;
    for (const auto* card : own.HandCards()) ids.push_back(card->CardID());
    return ids;
  }
  // Takes a point in the world and drags to where the camera shows it. The last wait lets the card
  // settle, in its slot or back in the hand.
  void Carry(GameActionCardBehaviour& card, Vec3 to) {
    player.Press(player.Aim(&card.Interactable()));
    player.MoveTo(Camera::Main()->WorldToScreen(to).XY(), 600ms);
    player.Release();
    player.Wait(600ms);
  }
  template <class... Args>
  void Count(Event<Args...>& event, int& count) {
    event.Subscribe(view, [&count](Args...) { ++count; });
  }
  // Counts from this call on, so for a task already under way it gives only the rest.
  static double SecondsTaken(Task<> task) {
    const Seconds start = Clock::Now();
    Await(std::move(task));
    return (Clock::Now() - start).count();
  }

  // The order of these three members matters, since each is initialized from the one before.
  MatchWorldView& view = *Instantiate<MatchWorldView>("MatchView");
  WorldViewRefs& refs = view.WorldRefs();
  PlayerWorldViewRefs& own = refs.MainPlayerRefs();
};

TEST_F(BoardTest, ACardIsPlayedOnlyByCarryingAPlayableOneToTheField) {
  Deal(kOwn, {A1, K2, T3, A6});
  Deal(kOpponent, {A1, A1, A1, A1});
  int dropped = 0;
  Count(GameCardInteractable::PlayerCardChoice, dropped);
  const std::vector<CardInput> states{{CardId(A1), 1, CardPlayState::Playable},
                                      {CardId(K2), 1, CardPlayState::NotPlayable},
                                      {CardId(T3), 1, CardPlayState::Activated},
                                      {CardId(A6), 1, CardPlayState::NotActivated}};
  own.LightenCards(states);
  player.Wait(1.1s);
  player.Snap("hand");

  GameActionCardBehaviour& card = *own.HandCards()[0];
  const Vec3 inHand = card.Position();
  // Dropped away from the field, a playable card returns to its place, and the carry is not
  // mistaken for a tap that opens the panel.
  Carry(card, {3, -8, -0.5f});
  EXPECT_LT((card.Position() - inHand).Length(), 0.01f);
  EXPECT_FALSE(refs.CardPanel().IsOpen());

  // Switching off pressing does not stop carrying: the playable card is still played below, while
  // `K2` stays unplayed because of its state.
  own.EnablePressing(false);
  Carry(*own.HandCards()[1], own.FieldPosition());
  EXPECT_EQ(dropped, 0);
  Carry(card, own.FieldPosition());
  EXPECT_EQ(dropped, 1);
}

TEST_F(BoardTest, ASlowTapOnTheTopOfACardDoesNotPlayItOnTheShortestScreen) {
  stage.Window().hide();  // Resized while shown, it would draw, and Qt leaks the textures of an offscreen window.
  stage.Window().resize(540, 960);
  Deal(kOwn, {A1});
  int dropped = 0;
  Count(GameCardInteractable::PlayerCardChoice, dropped);
  view.PlayPhase();

  GameActionCardBehaviour& card = *own.HandCards()[0];
  // Near the card's upper edge, the finger is closest to the field. Holding it there without
  // moving must not count as a drop.
  player.Press(Camera::Main()->WorldToScreen(card.ToWorld({0, 1.35f, 0})).XY());
  player.Wait(500ms);
  player.Release();
  player.Wait(600ms);
  EXPECT_EQ(dropped, 0);
  // A drop 1.7 below the slot still plays the card, so the field reaches well beyond the slot
  // itself.
  Carry(card, own.GetFieldPosition(kPlayedSlot) - Vec3{0, 1.7f, 0});
  EXPECT_EQ(dropped, 1);
}

TEST_F(BoardTest, ATapAnywhereOnAFaceUpCardExplainsItUntilAPhaseLocksTheBoard) {
  Deal(kOwn, {A2});
  Deal(kOpponent, {A1});
  view.PlayPhase();
  // The opponent's hand is face down, so a tap there must reveal nothing.
  player.Tap(&refs.OppPlayerRefs().HandCards()[0]->Interactable());
  EXPECT_FALSE(refs.CardPanel().IsOpen());

  // Near a corner, to show that the whole face takes the tap and not just its middle.
  player.Press(Camera::Main()->WorldToScreen(own.HandCards()[0]->ToWorld({0.85f, 1.25f, 0})).XY());
  player.Wait(100ms);
  player.Release();
  player.Wait(1s);
  EXPECT_THAT(player.TextOf("CardPanel"), AllOf(HasSubstr("صاروخية"), HasSubstr("رمي")));
  EXPECT_EQ(refs.CardPanel().FindAll<Description>(Node::Search::ActiveOnly).size(), 2);
  player.Snap("details");

  view.QuestionPhase();
  // Gives the panel time to close, so that the check below can only find one opened by the new
  // tap.
  player.Wait(1s);
  player.Tap(&own.HandCards()[0]->Interactable());
  EXPECT_FALSE(refs.CardPanel().IsOpen());
}

TEST_F(BoardTest, CardsThatFindTheHandFullAreBurntAndCounted) {
  int overflows = 0;
  Count(MatchWorldView::HandLimitReached, overflows);
  Deal(kOwn, {A1, K1, T1, T2, K2, K3, A1}, 1);
  EXPECT_EQ(overflows, 1);
  // Six cards fill the hand, so the seventh, the second `A1`, is burnt.
  EXPECT_THAT(Hand(), ElementsAre(0, 200, 100, 101, 201, 202));
  for (auto* card : own.HandCards()) EXPECT_TRUE(player.CanTap(&card->Interactable()));

  // The details show only while the graveyard is held, so they are read before the release.
  player.Press(player.Aim("Graveyard"));
  player.Wait(500ms);
  EXPECT_THAT(player.TextOf("GraveyardDetails"), HasSubstr("1"));
  player.Snap("graveyard");
  player.Release();
  player.WaitUntilGone("GraveyardDetails");
}

TEST_F(BoardTest, OnlyACardStillInTheHandIsPlayed) {
  Deal(kOwn, {A1, K1, T1, T2, K2, K3});
  // Grabs a card at its current position, without first aiming for a place that can be tapped,
  // since the card may be moving. It then tries to carry the card to the field.
  const auto caughtOnItsWayOut = [&](GameActionCardBehaviour& card) {
    player.Wait(500ms);
    player.Press(Camera::Main()->WorldToScreen(card.Position()).XY());
    player.MoveTo(Camera::Main()->WorldToScreen(own.FieldPosition()).XY(), 600ms);
    player.Release();
    player.Wait(300ms);
    // A card that cannot be carried was only pressed, and shows what it does.
    if (!refs.CardPanel().IsOpen()) return;
    player.Tap("Closable BG");
    player.WaitUntilGone("Closable BG");
  };
  const ChooseCardFromHandRequest request{{{CardId(A1), 1, CardPlayState::Playable}}, true};

  // On the host its own draw runs beside the request that follows it, and the full hand burns both cards.
  auto draw = view.DrawCardHandler(kOwn, {.cardsToDiscardCount = 2, .cardsToAdd = {CardId(A7), CardId(A8)}});
  auto asked = view.ChooseCardFromHand(kOwn, request);
  caughtOnItsWayOut(*own.HandCards().back());
  Await(std::move(draw));
  // Carrying a card that is being burnt does not answer the request.
  EXPECT_FALSE(asked.IsDone());
  // The countdown must be running within 100 ms of the draw's end, so the draw does not eat into
  // the time to choose.
  EXPECT_TRUE(RunUntil([&] { return own.ActionTimer().IsRunning(); }, 100ms));
  Carry(*own.HandCards().front(), own.FieldPosition());
  EXPECT_EQ(Await(std::move(asked), 3s), CardId(A1));

  // A card that leaves the hand while it may be played is not played either.
  asked = view.ChooseCardFromHand(kOwn, {{{CardId(K1), 1, CardPlayState::Playable}}, true});
  // Looked up before the discard starts, because the card can no longer be found in the hand
  // afterwards.
  GameActionCardBehaviour& leaving = *MatchWorldView::SearchCard(CardId(K1), own.HandCards());
  auto discard = view.DiscardFromHandHandler(kOwn, {1, 1, 0}, {CardId(K1)});
  caughtOnItsWayOut(leaving);
  Await(std::move(discard));
  EXPECT_FALSE(asked.IsDone());
}

TEST_F(BoardTest, CardsMoveBetweenDeckHandAndGraveyardOnBothSides) {
  for (const int side : kPlayers) {
    Await(view.RecoverCardHandler(side, {CardId(K4), CardId(T5)}));
    // Keeps the object and not just its id, to show that the same card goes from the hand to the
    // back of the deck.
    const auto* returned = view.GetPlayerRefs(side).HandCards().front();
    Await(view.ReturnFromHandler(side, {CardId(K4)}));
    if (side == kOwn) {
      EXPECT_EQ(own.DeckCards().back(), returned);
    }
    Await(view.DiscardFromDeckHandler(side, {2, 0, 0}, {CardId(A3), CardId(A4)}));
    // 16 cards, one returned and two discarded, make 15. Recovering cards into the hand leaves the
    // deck alone.
    EXPECT_EQ(view.GetPlayerRefs(side).DeckCards().size(), 15);
  }
  Await(view.TakeCardHandler(kOwn, {.cardsToAdd = {CardId(T5)}}));
  // One `T5` was recovered and the other taken from the opponent, whose hand is now empty.
  EXPECT_THAT(Hand(), ElementsAre(CardId(T5), CardId(T5)));
  EXPECT_THAT(refs.OppPlayerRefs().HandCards(), IsEmpty());
}

TEST_F(BoardTest, APlayedCardIsRevealedSpentOnceAndThrownAway) {
  const double speed = MasterManagerSO::matchAnimationSettingsSO().matchSpeed;
  Deal(kOpponent, {A1});
  Await(view.SummonCardHandler(kOpponent, CardId(T2), false, kPlayedSlot));
  EXPECT_FALSE(player.Sees("Slot0/Title"));
  // Only the first part scales with the match speed: at a speed of 2 it would take 3.4 / 2 + 0.65
  // = 2.35 s.
  EXPECT_NEAR(SecondsTaken(view.RevealCardHandler(kOpponent, CardId(T2), kAsideSlot)), 3.4 / speed + 0.65, 0.05);
  EXPECT_TRUE(player.Sees("Slot0/Title"));

  Await(view.MoveCardHandler(kOpponent, {CardId(T2), kPlayedSlot, kAsideSlot}));
  // The card now lies in the aside slot, so the activation and the discard below must both name
  // that slot.
  const ActivateCardRequest activation{CardId(T2), kAsideSlot, true, true, {kOwn, eMatchItems::Hand}};
  EXPECT_NEAR(SecondsTaken(view.ActivateCardHandler(kOpponent, activation)), 3 / speed + 0.5, 0.1);
  player.Snap("spent");

  // Paused, the ball is still under way after 3 s. Once resumed it needs just the 0.5 s of its
  // flight, so the card's own show is not waited for again.
  refs.BallTrailController().Pause();
  Task<> again = view.ActivateCardHandler(kOpponent, activation);
  player.Wait(3s);
  EXPECT_TRUE(refs.BallTrailController().IsRunning());
  refs.BallTrailController().Resume();
  EXPECT_NEAR(SecondsTaken(std::move(again)), 0.5, 0.05);
  // The activation aims at the own player's hand, so the ball has to end there although the
  // opponent played the card.
  EXPECT_LT((refs.BallTrailController().Position() - own.HandControlPoints()[1]).Length(), 0.01f);

  Await(view.DiscardFromFieldHandler(kOpponent, {0, 0, 1}, {CardId(T2)}, {kAsideSlot}));
  EXPECT_FALSE(player.Sees("Player2View/Title"));
  // The opponent's discard must not show up in the own player's graveyard.
  EXPECT_EQ(refs.GraveyardView().Counts(), ClassCounts{});
}

TEST_F(BoardTest, TheCoinLandsOnTheFaceThatTheHostTossed) {
  for (const bool head : {true, false}) {
    // Not awaited yet, because the face has to be seen while the toss is still running.
    Task<> toss = view.TossCoinHandler(head);
    player.Wait(2.4s);
    EXPECT_EQ(player.Sees("Heads"), head);
    EXPECT_EQ(player.Sees("Tails"), !head);
    EXPECT_EQ(player.Reads("اتلغت"), head);
    player.Snap(head ? "heads" : "tails");
    Await(std::move(toss), 1s);
  }
}

TEST_F(BoardTest, AFailedStepStopsTheMatchAndSaysSo) {
  ExpectError("Card Not Found");
  // The hand is empty, so this step fails. It stays in the queue and holds up the toss behind it,
  // hence two tasks and a coin that never appears.
  view.AddTask([this] { return view.DiscardFromHandHandler(kOwn, {}, {CardId(A1)}); });
  view.AddTask([this] { return view.TossCoinHandler(true); });
  player.WaitFor("PopupButton0");
  player.Wait(1s);
  EXPECT_EQ(refs.TaskQueue().TasksCount(), 2);
  EXPECT_FALSE(refs.Coin().IsActive());
}

TEST_F(BoardTest, OnlyATapOnNothingKicksUpGrass) {
  player.Tap("Graveyard");
  EXPECT_FALSE(Get("EmptyClick").IsActive());
  // An empty spot on the pitch; the grass must rise at the same height, y = 5.
  player.TapAt(Camera::Main()->WorldToScreen({1, 5, 0}).XY());
  EXPECT_TRUE(Get("EmptyClick").IsActive());
  EXPECT_NEAR(Get("EmptyClick").Position().y, 5, 0.05);
}

TEST_F(BoardTest, TheGoalCelebrationAndTheGoalCameraTakeTheirTime) {
  int cheers = 0;
  Count(MatchFeedBacks::OnBlueGoalCelebration, cheers);
  // `false` stands for the blue side, whose event is raised once.
  EXPECT_NEAR(SecondsTaken(refs.MatchFeedBacks().GoalCelebration(false)), 2.8, 0.05);
  EXPECT_EQ(cheers, 1);
  EXPECT_EQ(Get("PlayerOutline").Alpha(), 0);

  EXPECT_NEAR(SecondsTaken(Actions::TriggerCameraAnimation()), 7.9 + 1.7, 0.1);
  // Compared exactly, so the camera must end right on its resting place and not merely close to
  // it.
  EXPECT_EQ(Camera::Main()->Position(), (Vec3{0, 0, -12.88f}));
}

TEST(ScreenFit, KeepsTheShapeOrWholePixels) {
  using enum Letterboxer::CameraType;
  const QSize target{1280, 720};
  // At full height the picture is 1080 * 16 / 9 = 1920 wide, which is 0.8 of 2400 and leaves 0.1
  // on each side.
  EXPECT_EQ(Letterboxer::Fit(MaintainAspectRatio, target, {2400, 1080}), QRectF(0.1, 0, 0.8, 1));
  // At full width it is 1080 * 9 / 16 = 607.5 high, which is 0.253125 of 2400; half of the rest
  // lies above it.
  EXPECT_EQ(Letterboxer::Fit(MaintainAspectRatio, target, {1080, 2400}), QRectF(0, 0.3734375, 1, 0.253125));
  // 0.16736 of 1921 pixels is 321.5, one pixel more than half of the 641 that an image 1280 wide
  // leaves over.
  EXPECT_NEAR(Letterboxer::Fit(BestPixelPerfectFit, target, {1921, 1080}).x(), 0.16736, 1e-5);
  // On a screen smaller than the target no whole multiple fits, so the picture takes all of it.
  EXPECT_EQ(Letterboxer::Fit(BestPixelPerfectFit, target, {640, 360}), QRectF(0, 0, 1, 1));
  // The larger aspect ratio is divided by the smaller, so the result is above 1 both ways: 2 /
  // 1.778 = 1.125, and 2.222 / 2 = 10 / 9.
  EXPECT_FLOAT_EQ(CameraResizer::Widening({20, 10}, {1920, 1080}), 1.125f);
  EXPECT_FLOAT_EQ(CameraResizer::Widening({20, 10}, {2400, 1080}), 10.f / 9);
}

using ScreenFitTest = SceneTest;

TEST_F(ScreenFitTest, AnObjectFollowsALetterboxedCamera) {
  Load(R"(import Marma.MatchView
    World { anchors.fill: parent; camera: eye
      Camera { id: eye }
      Letterboxer { camera: eye; targetWidth: 1; targetHeight: 2 }
      ResizeObject { objectName: "Resized" } })");
  // The letterbox and the object that depends on it get a few frames to settle before the scale is
  // read.
  player.Step(3);
  EXPECT_NEAR(Get("Resized").LocalScale().x, 0.9244, 0.001);
}

}  // namespace
}  // namespace marma::testing
