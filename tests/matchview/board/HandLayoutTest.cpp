#include "matchview/MatchWorldView.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Tree.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

using enum Effect;

constexpr int kMine = 0;
constexpr int kTheirs = 1;

struct Shape {
  const char* name;
  QSize window;
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name;
}

/// From the widest screen that a match must hold on to the tallest.
const Shape kShapes[] = {{"16x9", {540, 960}}, {"19x9", {642, 1389}}, {"21x9", {540, 1260}}};

/// The item's rectangle as the window shows it, through the board's perspective for a thing on the board.
QPolygonF Outline(QQuickItem& item) {
  auto* flat = qobject_cast<Flat*>(&item);
  const QQuickItem& drawn = flat ? *flat->Body() : item;
  QPolygonF outline;
  for (const QPointF corner :
       {QPointF(0, 0), QPointF(drawn.width(), 0), QPointF(drawn.width(), drawn.height()), QPointF(0, drawn.height())}) {
    outline << drawn.mapToScene(corner);
  }
  return outline;
}

/// Two hands, and names on the avatars, on a window of the shape given.
class HandLayoutTest : public RuntimeTest, public WithParamInterface<Shape> {
 protected:
  HandLayoutTest() {
    view.PlayersMatchData() = {PlayerMatchData{.playerName = "صقر_النيل"},
                               PlayerMatchData{.avatar = {"AVATAR_FULLAVATAR__CURLY"}, .playerName = "أبو_كريم"}};
    view.ViewAssignHandler(kMine);
    view.SetPlayersDataHandler();
    for (const int side : kPlayers) Await(view.CreateDeckHandlerHandler(side, std::vector<int>(16)));
  }

  /// Deals to both sides until each holds that many of the cards with the longest names there are.
  void Fill(std::size_t count) {
    static const Effect kLongestNames[] = {A4, A9, T8, K6, K1, A5};
    for (const int side : kPlayers) {
      AddCardsToHandRequest request;
      for (std::size_t card = Hand(side).size(); card < count; ++card)
        request.cardsToAdd.push_back(CardId(kLongestNames[card]));
      Await(view.DrawCardHandler(side, request));
    }
    player.Wait(1s);
    UpdateLayout(stage.Root());
    player.Snap("hands-" + std::to_string(count) + "-" + GetParam().name);
  }
  const marma::CardViews& Hand(int side) const { return view.GetPlayerRefs(side).HandCards(); }
  /// Hit-tests the corners and the middle of each name's box.
  void ExpectEveryNameInSight();
  void ExpectEveryCardOnTheScreenAndClearOf(int side, const std::vector<std::string>& others);

  // A window keeps the shape that it is made with: it learns of a resize only once shown.
  Stage stage{(PrepareWindow(), GetParam().window)};
  Player player;
  MatchWorldView& view = *Instantiate<MatchWorldView>("MatchView");
};

INSTANTIATE_TEST_SUITE_P(Shapes, HandLayoutTest, ValuesIn(kShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

void HandLayoutTest::ExpectEveryNameInSight() {
  for (GameActionCardBehaviour* card : Hand(kMine)) {
    QQuickItem& title = *card->Find<Node>("Title");
    const std::string name = FromQt(title.property("text").toString());
    for (const double across : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      for (const double down : {0.1, 0.5, 0.9}) {
        const QPointF point = title.mapToScene({across * title.width(), down * title.height()});
        const QQuickItem* hit = TouchTargetAt(Stage::Current().ToScreen(point));
        EXPECT_TRUE(hit && Tree::IsWithin(*hit, *card))
            << name << " is covered at " << across << ", " << down << " by " << (hit ? Tree::PathOf(*hit) : "nothing");
      }
    }
  }
}

void HandLayoutTest::ExpectEveryCardOnTheScreenAndClearOf(int side, const std::vector<std::string>& others) {
  const QRectF screen({}, stage.Window().size());
  std::vector<QQuickItem*> near{view.GetPlayerRefs(side).FieldController().Find<Flat>()};
  for (const std::string& other : others) near.push_back(Target(other).Matches().at(0));
  for (GameActionCardBehaviour* card : Hand(side)) {
    const QPolygonF outline = Outline(card->Interactable());
    EXPECT_TRUE(screen.contains(outline.boundingRect())) << "a card of side " << side << " is cut off";
    for (QQuickItem* item : near) {
      EXPECT_FALSE(outline.intersects(Outline(*item)))
          << "a card of side " << side << " runs into " << Tree::PathOf(*item);
    }
  }
}

TEST_P(HandLayoutTest, EveryNameInAHandOfFourToSixReadsWhole) {
  for (const std::size_t count : {4, 5, 6}) {
    SCOPED_TRACE(count);
    Fill(count);
    ExpectEveryNameInSight();
  }
}

// The largest card, alone, must clear the field; the widest hand, the avatars and the buttons.
TEST_P(HandLayoutTest, AHandStaysOnTheScreenClearOfTheFieldTheAvatarsAndTheButtons) {
  for (const std::size_t count : {1, 6}) {
    SCOPED_TRACE(count);
    Fill(count);
    ExpectEveryCardOnTheScreenAndClearOf(kMine, {"OwnAvatar/Avatar", "OwnAvatar/NamePill", "EmoteButton"});
    ExpectEveryCardOnTheScreenAndClearOf(kTheirs, {"OpponentAvatar/Avatar", "OpponentAvatar/NamePill", "PauseButton"});
  }
}

}  // namespace
}  // namespace marma::testing
