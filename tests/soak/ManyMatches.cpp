#include <malloc.h>

#include <array>
#include <fstream>
#include <string>

#include "economy/EconomyManager.h"
#include "platform/scene/QtHost.h"
#include "server/store/Balances.h"
#include "tests/journeys/Collector.h"
#include "tests/soak/ServerSeed.h"
#include "tests/support/match/MatchDriver.h"

namespace marma::testing {
namespace {

constexpr int kRounds = 50;
/// By then nearly every template and sound is loaded.
constexpr int kWarmUpRounds = 10;
// In megabytes. A leak grows with every round; the picture cache only when a new card turns up, and only until it is
// full.
constexpr double kMostUsualGrowth = 0.05;
constexpr double kMostTotalGrowth = 24;
constexpr double kMostResident = 350;
/// Opened in every round, each showing cards that may not have been seen yet.
constexpr std::array kPacks{"PACK__BRONZE", "PACK__SILVER", "PACK__GOLD"};
constexpr int kDeckEditorVisits = 3;

double MegabytesInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The most that the process has held in memory since the last call: the count starts again after each.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) kilobytes = std::stod(line.substr(6));
  }
  std::ofstream("/proc/self/clear_refs") << "5";
  return kilobytes / 1024;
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

  /// Every menu that a player goes through between matches, and back home.
  void WalkTheMenus() {
    const Collector me(player, server, PlayerId());
    for (const char* pack : kPacks) me.Grant(pack);
    me.OpenTab("Packs");
    for (const char* pack : kPacks) {
      player.Tap(pack);
      player.Tap("AddToDeckButton");
      player.WaitFor("PackOpeningScreen");
      player.Wait(2500ms);
      player.Tap("SkipButton");
      player.Tap("ContinueButton");
    }
    for (int visit = 0; visit < kDeckEditorVisits; ++visit) {
      me.OpenTab("Decks");
      player.Tap("DeckSlot1");
      me.Pick("AttackingGrid/CARD_ACTION__A3");
      player.Tap("ExitPanelButton");
    }
    me.OpenTab("Decks");
    player.Tap("CardsGalleryButton");
    me.Open("Looks", "CosmeticsGallery");
    me.OpenTab("Workshop");
    player.Tap("ShopTab");
    player.ScrollTo("Buy_GEMS_HUGE_MONEY");
    player.Tap("PlayTab");
    player.Tap("LeaderboardButton");
    player.Tap("ExitPanelButton");
    WaitForHome();
    player.Tap("SettingsButton");
    player.Tap("ExitPanelButton");
    WaitForHome();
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
  // Drawn (`tools/tour --suite soak 'Soak*'`), every frame is painted as for a player: most of what pictures cost
  // lies in what is drawn.
  if (QtHost::Current().IsDrawing()) Stage::Current().PaintEveryFrame();
  StartAtHome();
  player.patience = 120s;
  std::vector<double> growths;
  double before = 0, mostResident = 0;
  for (int round = 1; round <= kRounds; ++round) {
    WalkTheMenus();
    PlayAMatch();
    const double now = MegabytesOfTheGame();
    // At its height in the round, not once home has settled.
    const double resident = PeakResidentMegabytes();
    if (round > kWarmUpRounds) growths.push_back(now - before);
    before = now;
    mostResident = std::max(mostResident, resident);
    fmt::print("After round {0}: a heap of {1:.2f} MB; at most {2:.0f} MB resident in the round\n", round, now,
               resident);
    std::fflush(stdout);
  }

  std::ranges::sort(growths);
  EXPECT_LT(growths[growths.size() / 2], kMostUsualGrowth);
  EXPECT_LT(std::reduce(growths.begin(), growths.end()), kMostTotalGrowth);
  EXPECT_LT(mostResident, kMostResident);
}

}  // namespace
}  // namespace marma::testing
