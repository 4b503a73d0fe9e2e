/*
 * Drives the weekly coin report and the ticket report across simulated launches, then compares the
 * events the fixture recorded. What one launch stores in the preferences is what the next one
 * reports. The recorded events outlive a launch, so a test that repeats its scenario must clear
 * them itself.
 */
#include "foundation/AnalyticsManager.h"
#include "foundation/EndOfWeekAnalytics.h"
#include "foundation/TicketDepletedAnalytics.h"
#include "platform/device/Preferences.h"
#include "tests/foundation/GatewayTest.h"

namespace marma::testing {
namespace {

using namespace std::chrono;

constexpr UtcTime kFriday = sys_days{2026y / June / 19};

using Analytics = GatewayTest;

TEST_F(Analytics, TheWeeksCoinsAreSentOnceInEveryTimeZone) {
  for (const hours zone : {0h, 3h, -7h}) {
    SCOPED_TRACE(zone.count());
    events.clear();
    Launch({.calendar = kFriday - days(3), .utcOffset = zone});
    // State that can't be parsed must neither throw nor block the values stored after it.
    Preferences::SetString("EndOfWeekAnalytics", "{unreadable");
    EndOfWeekAnalytics::SendEvents();
    EndOfWeekAnalytics::SetCurrentCoins(500);
    EndOfWeekAnalytics::AddToSpentCoins(30);
    EndOfWeekAnalytics::AddToSpentCoins(12);
    EndOfWeekAnalytics::SendEvents();
    EXPECT_THAT(events, IsEmpty());

    // Three days on, Friday has come. The coins spent add up to 30 + 12 = 42, and the second
    // SendEvents must add nothing.
    Launch({.calendar = kFriday + 1h, .utcOffset = zone});
    EndOfWeekAnalytics::SendEvents();
    EndOfWeekAnalytics::SendEvents();
    const AnalyticsParameters week{{"current_coins", 500.f}, {"spent_coins", 42.f}, {"coins_datetime", kFriday}};
    EXPECT_THAT(events, ElementsAre(Pair("Coins_WeeklyAnalytics", week)));
    // The next date is a week after the Friday reported, 19 + 7 = 26 June, whatever the zone.
    EXPECT_EQ(Json::Parse(Preferences::GetString("EndOfWeekAnalytics"))["NextSendDate"], "2026-06-26T00:00:00");
  }
}

TEST_F(Analytics, RunningOutOfTicketsIsReportedWhenThereAreSomeAgain) {
  TicketDepletedAnalytics before;
  before.OnPurchasePopupOpened(1);
  before.OnTicketsRefreshed(1, false);
  before.OnTicketConsumed(0);
  before.OnBalanceRefreshed(250, 100);
  before.OnPurchasePopupOpened(2);
  before.OnTicketsRefreshed(0, false);
  before.OnApplicationQuit();
  EXPECT_THAT(events, IsEmpty());

  // A new object has to pick up the depletion that the first one left behind at quit.
  Launch();
  TicketDepletedAnalytics after;
  after.OnTicketsRefreshed(2, false);
  // Repeating the refresh reports nothing more, because the first one already closed that
  // depletion.
  after.OnTicketsRefreshed(2, false);
  after.OnTicketConsumed(0);
  after.OnBalanceRefreshed(250, 0);
  after.OnTicketsRefreshed(1, true);

  const auto event = [](int purchasable, int popup, bool closed, bool purchased) {
    return Pair("Ticket_Depleted", AnalyticsParameters{{"PurchasableTickets", purchasable},
                                                       {"PurchasePopupOpened", popup},
                                                       {"GameClosed", closed},
                                                       {"TicketPurchased", purchased}});
  };
  // A balance of 250 at a price of 100 makes 2 purchasable tickets, and a price of 0 makes 0. A
  // refresh flagged false counts as a purchase, one flagged true does not.
  EXPECT_THAT(events, ElementsAre(event(2, 2, true, true), event(0, 0, false, false)));
}

TEST(AnalyticsManager, NeverFailsItsCaller) {
  // No services are installed in this runtime, so the event can't be recorded. The caller gets a
  // log line, not an exception.
  const Runtime withoutServices;
  AnalyticsManager::CustomEvent("Match_Bot_Initiated");
  EXPECT_TRUE(WasLogged("Match_Bot_Initiated was not recorded"));
}

}  // namespace
}  // namespace marma::testing
