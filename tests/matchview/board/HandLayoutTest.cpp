#include "platform/scene/Pointer.h"
#include "platform/scene/Tree.h"
#include "tests/support/match/BoardOnAShape.h"

namespace marma::testing {
namespace {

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

class HandLayoutTest : public BoardOnAShape, public WithParamInterface<ScreenShape> {
 protected:
  HandLayoutTest() : BoardOnAShape(GetParam().window) {}

  /// Hit-tests the corners and the middle of the box of each name in the own hand.
  void ExpectEveryNameInSight();
  void ExpectEveryCardOnTheScreenAndClearOf(int side, const std::vector<std::string>& others);
};

INSTANTIATE_TEST_SUITE_P(Shapes, HandLayoutTest, ValuesIn(kScreenShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

void HandLayoutTest::ExpectEveryNameInSight() {
  for (GameActionCardBehaviour* card : Hand(kMine)) {
    QQuickItem& title = *card->Find<Node>("Title");
    const std::string name = FromQt(title.property("text").toString());
    for (const double across : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      for (const double down : {0.1, 0.5, 0.9}) {
        const QPointF point = title.mapToScene({across * title.width(), down * title.height()});
        const QQuickItem* hit = TouchTargetAt(stage.ToScreen(point));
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
    player.Snap("hand-of-" + std::to_string(count) + "-" + GetParam().name);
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

// A held card jumps to the finger, so a slow tap on a card's top edge must not reach the field.
TEST_P(HandLayoutTest, ASlowTapOnTheTopOfTheLargestCardDoesNotPlayIt) {
  Fill(1);
  int dropped = 0;
  GameCardInteractable::PlayerCardChoice.Subscribe(view, [&](GameActionCardBehaviour&) { ++dropped; });
  view.PlayPhase();

  GameActionCardBehaviour& card = *Hand(kMine)[0];
  player.Press(Camera::Main()->WorldToScreen(card.ToWorld({0, 1.35f, 0})).XY());
  player.Wait(500ms);
  player.Release();
  player.Wait(600ms);
  EXPECT_EQ(dropped, 0);
}

}  // namespace
}  // namespace marma::testing
