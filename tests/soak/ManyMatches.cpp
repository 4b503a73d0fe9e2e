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
/// By then the caches hold nearly every template, glyph and sound.
constexpr int kWarmUpMatches = 10;
/// Room for the test's own record of the log, the database's cache and the templates of rare moments.
constexpr double kMostGrowthInMegabytes = 8;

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
    sounds.clear();
    events.clear();
  }

  /// Without the test server's record of every request, which is weighed by making a copy of it.
  double MegabytesOfTheGame() {
    QtHost::Current().Engine().collectGarbage();
    const double total = MegabytesInUse();
    const std::vector<HttpRequest> record = server.Requests();
    return total - (MegabytesInUse() - total);
  }

 private:
  MatchDriver _driver{player};
};

TEST_F(SoakMatches, MemoryStaysFlat) {
  StartAtHome();
  player.patience = 120s;
  double warm = 0;
  for (int match = 1; match <= kMatches; ++match) {
    PlayAMatch();
    if (match == kWarmUpMatches) warm = MegabytesOfTheGame();
    fmt::print("After match {0}: {1:.1f} MB\n", match, MegabytesOfTheGame());
    std::fflush(stdout);
  }
  EXPECT_LT(MegabytesOfTheGame() - warm, kMostGrowthInMegabytes);
}

}  // namespace
}  // namespace marma::testing
