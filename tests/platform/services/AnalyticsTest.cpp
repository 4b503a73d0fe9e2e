/*
 * Sends events through two clients, the analytics service and the event pipeline, and reads back
 * what the server's database holds for each intake. Game time passes in RunFor, which gives the
 * clients the chance to upload, retry or give up. Faults and outages are set on the test server
 * beforehand.
 */
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

class AnalyticsTest : public RuntimeTest {
 protected:
  // Name and parameters are joined into one string, so an event without parameters reads as "a{}".
  std::vector<std::string> Stored(const char* intake) {
    return server.Transact([&](server::Transaction& db) {
      return db.All<std::string>("SELECT name || parameters FROM analytics_events WHERE intake = ?", intake);
    });
  }

  TestServer server{[](auto& options) { options.collectorKey = "right"; }};
  Services& services = server.InstallSignedInServices();
  EventPipelineConfig config{TestServer::kAddress, TestServer::kAddress};
};

TEST_F(AnalyticsTest, EventsArriveOnceThoughRepliesAreLost) {
  services.analytics.RecordEvent("TooEarly");
  services.analytics.StartDataCollection();
  services.analytics.RecordEvent("Click", {{"Name", "Play"}, {"Count", 2}, {"Share", 0.5f}, {"First", true}});
  for (int i = 0; i < 120; ++i) services.analytics.RecordEvent("Tick");
  // A lost reply leaves the client unaware that its events arrived, so it sends them again. The
  // total of 121 is one Click and 120 Ticks: repeats add no rows, and TooEarly, recorded before
  // collection started, is missing.
  server.FailNext("analytics", TestServer::Fault::LostReply, 2);
  RunFor(35s);

  const auto stored = Stored("analytics");
  EXPECT_THAT(stored, SizeIs(121));
  EXPECT_THAT(stored, Contains(R"(Click{"Name":"Play","Count":2,"Share":0.5,"First":true})"));
}

TEST_F(AnalyticsTest, ThePipelineKeepsItsNewestEventsUntilTheCollectorIsBack) {
  // With room for two, a and b displace anything older. The Screen call takes no place, or it
  // would have pushed a out.
  config.storedEventLimit = 2;
  server.SetReachable(false);
  services.eventPipeline.Initialize("right", config);
  services.eventPipeline.Track("a");
  services.eventPipeline.Track("b");
  services.eventPipeline.Screen("unrecorded");
  RunFor(15s);
  server.SetReachable(true);
  RunFor(20s);
  EXPECT_THAT(Stored("collector"), UnorderedElementsAre("a{}", "b{}"));
}

TEST_F(AnalyticsTest, WhatThePipelineHoldsAtQuitIsUploadedByTheNextRun) {
  // The rows are matched exactly below, so the pipeline must add no events of its own.
  config.trackLifecycleEvents = false;
  server.SetReachable(false);
  services.eventPipeline.Initialize("right", config);
  services.eventPipeline.Track("a");
  RunFor(15s);
  // Has to run before the next device's pipeline starts, which then delivers a along with its own
  // b.
  services.KeepUnsentEvents();

  server.SetReachable(true);
  const auto nextRun = server.NewDevice();
  nextRun->eventPipeline.Initialize("right", config);
  nextRun->eventPipeline.Track("b");
  RunFor(15s);
  EXPECT_THAT(Stored("collector"), UnorderedElementsAre("a{}", "b{}"));
}

TEST_F(AnalyticsTest, TheCollectorTakesNothingWithoutItsKey) {
  services.eventPipeline.Initialize("wrong", config);
  RunFor(25s);
  // A refused batch is not sent again, even with 25 seconds to do so.
  EXPECT_EQ(server.CountRequests("collector"), 1);
  EXPECT_EQ(server.Backend().Handle({"POST", "/v1/collector/batch", R"({"events":[]})", "Bearer wrong"}).status, 403);
}

}  // namespace
}  // namespace marma::testing
