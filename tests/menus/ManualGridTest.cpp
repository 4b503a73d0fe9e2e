#include "menus/collection/grids/ManualGrid.h"
#include "platform/scene/Templates.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class ManualGridTest : public SceneTest {};

TEST_F(ManualGridTest, PlacesCardsInCentredRowsAndClosesGaps) {
  // Four columns of 200 x 280 cards; a full set of sixteen is 1170 high with its gaps and padding.
  auto& grid = *Load<ManualGrid>(R"(import Marma.Menus
    ManualGrid { width: 850; height: 1370; centerAlignment: true; spacingMobile: 10; paddingMobile: 10 })");
  player.Wait(2100ms);

  std::vector<Node*> cards;
  std::vector<Vec2> places;
  for (int card = 0; card < 5; ++card)
    places.push_back(grid.GetNextPosCard(*cards.emplace_back(CreateNode<Node>(&grid))));
  EXPECT_NEAR(places[0].x, -315, 0.01);
  EXPECT_NEAR(places[0].y, 435, 0.01);
  EXPECT_NEAR(places[4].x, -315, 0.01);
  EXPECT_NEAR(places[4].y, 145, 0.01);

  grid.ReArrgangeCards(*cards[1]);
  EXPECT_EQ(cards[4]->LocalPosition(), (Vec3{places[3].x, places[3].y, 0}));
}

}  // namespace
}  // namespace marma::testing
