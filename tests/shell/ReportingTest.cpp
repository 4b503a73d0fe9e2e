/*
 * Checks what is recorded and shared about a player's doings: analytics events from taps and time
 * on a screen, and the picture from a screenshot. The first test listens to the events as they are
 * recorded, over a transport that answers each request with 503; the second puts its own capture
 * into a test device and follows the flash over time.
 */
#include "platform/services/Services.h"
#include "shell/Screenshot.h"
#include "tests/support/TestDevice.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class Offline : public HttpTransport {
  Task<HttpResponse> Exchange(HttpRequest) override { co_return HttpResponse{.status = 503}; }
};

using Reporting = SceneTest;

TEST_F(Reporting, TapsAndScreenTime) {
  const TemporaryFolder profile;
  auto& analytics =
      Services::Install(std::make_unique<Services>(std::make_unique<Offline>(), "", profile.Path())).analytics;
  analytics.StartDataCollection();
  const Lifetime listening;
  std::vector<AnalyticsParameters> events;
  analytics.Recorded.Subscribe(listening, [&](const auto&, const auto& parameters) { events.push_back(parameters); });

  Node* screen = Load(R"(import Marma.Ui; import Marma.Shell; Node {
    ScreenTimeAnalytics { screenName: "Shop" }
    Button { objectName: "Buy"; ButtonClickAnalytics {} }
    Toggle {
      objectName: "Tab"; y: 400; width: 300; height: 150
      ButtonClickAnalytics { type: ButtonClickAnalytics.Toggle; buttonName: "Packs" }
    }
  })");
  const UtcTime opened = Clock::UtcNow();
  player.Tap("Buy");
  player.Tap("Tab");
  player.Tap("Tab");
  // Set from the opening time, so the taps in between do not count. Hiding the screen then records
  // 120.9 seconds as 120: the fraction is dropped, not rounded.
  Clock::SetUtcNow(opened + 120'900ms);
  screen->SetActive(false);

  EXPECT_EQ(events, (std::vector<AnalyticsParameters>{{{"Button_Name", "Buy"}},
                                                      {{"Button_Name", "Packs"}},
                                                      {{"Screen_Name", "Shop"}, {"Screen_Time_Seconds", 120}}}));
}

TEST_F(Reporting, AScreenshotIsTakenBeforeItsFlashAndSharedAfter) {
  auto& device = TestDevice::Install();
  Screenshot& screenshot = *Instantiate<Screenshot>();
  device.capture = [&] {
    // This runs at the moment of capture, when a visible flash would end up in the picture.
    EXPECT_EQ(screenshot.Alpha(), 0);
    return ScreenPicture{};
  };

  screenshot.Capture("مرمى", "كسبت!");
  player.Wait(100ms);
  EXPECT_GT(screenshot.Alpha(), 0.5);
  EXPECT_THAT(device.shared, IsEmpty());

  player.Wait(1s);
  EXPECT_EQ(screenshot.Alpha(), 0);
  ASSERT_THAT(device.shared, SizeIs(1));
  EXPECT_EQ(device.shared[0].fileName, "Image.png");
  EXPECT_THAT(device.shared[0].link, StartsWith("https://"));
}

}  // namespace
}  // namespace marma::testing
