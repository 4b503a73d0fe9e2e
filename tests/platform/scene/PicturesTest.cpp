#include "platform/scene/Pictures.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class Pictures : public SceneTest {};

// With no graphics card, a picture that Qt must blend costs a layer of the frame; one with no transparency hides what
// lies beneath it instead.
TEST_F(Pictures, ThoseWithNoTransparencyArePaintedOpaque) {
  PictureProvider painter(true);
  EXPECT_FALSE(painter.requestImage("backdrops/stadium", nullptr, {107, 232}).hasAlphaChannel());
  EXPECT_FALSE(painter.requestImage("backdrops/menu", nullptr, {107, 232}).hasAlphaChannel());
  EXPECT_TRUE(painter.requestImage("icons/ball", nullptr, {64, 64}).hasAlphaChannel());
  EXPECT_TRUE(painter.requestImage("cardparts/description", nullptr, {100, 140}).hasAlphaChannel());
}

}  // namespace
}  // namespace marma::testing
