#include <malloc.h>

#include "economy/EconomyManager.h"
#include "platform/scene/QtHost.h"
#include "server/store/Balances.h"
#include "tests/journeys/Journey.h"
#include "tests/soak/ServerSeed.h"
#include "tests/support/match/MatchDriver.h"

namespace marma::testing {
namespace {

constexpr int kMatches = 50;
/// By then nearly every template and sound is loaded.
constexpr int kWarmUpMatches = 10;
// In megabytes. A leak grows with every match; the picture cache only when a new card turns up, and only until it is
// full.
constexpr double kMostUsualGrowth = 0.05;
constexpr double kMostTotalGrowth = 24;

double MegabytesInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

class SoakMatches : ServerSeed, public Journey {
 protected:
  SoakMatches() : ServerSeed(1) {}

  void PlayAMatch() {
    server.Transact(
        [&](server::Transaction& db) { server::balances::Change(db, PlayerId(), "TICKET", 1, "test", server.Now()); });
    Await(EconomyManager::RefreshTicket());
    player.Tap("PlayButton");
    auto& view = player.WaitFor<MatchWorldView>("MatchView");
    _driver.PlayUntil([&] { return view.IsFieldCleared(); });
    player.Tap("MatchResultScreen/ContinueButton");
    WaitForHome();
    // The test's own records would grow with every match.
    sounds.clear();
    events.clear();
    server.ForgetRequests();
    ForgetLog();
  }

  double MegabytesOfTheGame() {
    QtHost::Current().Engine().collectGarbage();
    return MegabytesInUse();
  }

 private:
  MatchDriver _driver{player};
};

TEST_F(SoakMatches, MemoryStaysFlat) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizers' allocator holds freed memory back; LeakSanitizer watches for leaks instead.";
#endif
  StartAtHome();
  player.patience = 120s;
  std::vector<double> growths;
  double before = 0;
  for (int match = 1; match <= kMatches; ++match) {
    PlayAMatch();
    const double now = MegabytesOfTheGame();
    if (match > kWarmUpMatches) growths.push_back(now - before);
    before = now;
    fmt::print("After match {0}: {1:.2f} MB\n", match, now);
    std::fflush(stdout);
  }

  std::ranges::sort(growths);
  EXPECT_LT(growths[growths.size() / 2], kMostUsualGrowth);
  EXPECT_LT(std::reduce(growths.begin(), growths.end()), kMostTotalGrowth);
}

}  // namespace
}  // namespace marma::testing
