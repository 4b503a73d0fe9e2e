#pragma once

#include "matchview/MatchWorldView.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {

struct ScreenShape {
  const char* name;
  QSize window;
};

/// From the widest screen that a match must hold on to the tallest.
inline constexpr ScreenShape kScreenShapes[] = {{"16x9", {540, 960}}, {"19x9", {642, 1389}}, {"21x9", {540, 1260}}};

void PrintTo(const ScreenShape& shape, std::ostream* out);

/// A match view on a window of a given size, with names on both avatars, ready to be dealt cards.
class BoardOnAShape : public RuntimeTest {
 protected:
  static constexpr int kMine = 0;
  static constexpr int kTheirs = 1;

  explicit BoardOnAShape(QSize window);

  /// Deals to both sides until each holds that many cards, of those with the longest names.
  void Fill(std::size_t count);
  const marma::CardViews& Hand(int side) const { return view.GetPlayerRefs(side).HandCards(); }

  // A window keeps the shape that it is made with: it learns of a resize only once shown.
  Stage stage;
  Player player;
  MatchWorldView& view;
};

}  // namespace marma::testing
