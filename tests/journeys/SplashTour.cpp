/*
 * Photographs the splash screen once its logo is up.
 */
#include "tests/journeys/Journey.h"

namespace marma::testing {

TEST_F(Tour, Splash) {
  player.WaitFor("Logo");
  EXPECT_TRUE(player.Reads("مرمى"));
  player.Snap("00-splash");
}

}  // namespace marma::testing
