/*
 * Plays the game from launch to the home screen as a player would, and breaks the start in turn:
 * server down, outdated version, failing functions, unreadable records, lost network. The journeys
 * act through taps and waits in simulated time, then check the screen, the log and the requests
 * the server counted. Faults are scripted ahead of the step that should meet them. Two plain tests
 * at the end cover version comparison and remote settings without a player.
 */
#include "app/Project_Installer_Managers.h"
#include "app/boot/RemoteConfigs.h"
#include "app/boot/UpdateChecker.h"
#include "economy/EconomyManager.h"
#include "foundation/SoundManager.h"
#include "platform/net/NetworkManager.h"
#include "rules/CardsSosList.h"
#include "rules/MatchConfig.h"
#include "server/store/CloudValues.h"
#include "tests/journeys/Journey.h"

namespace marma::testing {
namespace {

// The popups, by their words.
constexpr auto kDisconnected = "الاتصال باللعبة اتقطع";
constexpr auto kNoInternet = "النت فاصل";
constexpr auto kUpdate = "نسخة جديدة";
constexpr auto kUnexpected = "حاجة مش متوقعة";

// Several popups share this button, so its presence alone does not tell which one is open; the
// tests read the words first.
constexpr auto kPopupButton = "PopupButton0";
constexpr auto kFirstRunScreen = "Profile_Init_Screen";

// Adds a wait for words on the screen, and names those words as the thing waited for.
class Boot : public Journey {
 protected:
  void WaitToRead(const std::string& words) {
    player.WaitUntil([&] { return player.Reads(words); }, words);
  }
};

using TourOfSetbacks = Boot;

TEST_F(Tour, Splash) {
  player.Wait(700ms);
  player.Snap("00-splash-fading");
  // The economy request serves as a sign that the start is under way, so the splash is checked
  // while work is still going on.
  player.WaitUntil([&] { return server.CountRequests("/v1/economy") > 0; }, "start-up");
  EXPECT_TRUE(player.Reads("مرمى"));
  EXPECT_TRUE(player.Reads("v" + Phone().version + "p"));
  player.Snap("00-splash");
}

TEST_F(Boot, OnlyTheManagersOfTheWholeRunAreHandedOut) {
  using Project_Installer_Managers::GetManager;
  EXPECT_EQ(GetManager<SoundManager>(), &SoundManager::Instance());
  EXPECT_EQ(GetManager<CardFactory>(), &CardFactory::Instance());
  ExpectError("Manager Not Found");
  // The network manager is not among the managers handed out: asking for it logs an error and
  // answers null.
  EXPECT_EQ(GetManager<NetworkManager>(), nullptr);
}

TEST_F(Boot, ANewPlayerIsSetUpOnceAndResumedAfterARelaunch) {
  player.WaitFor(kFirstRunScreen);
  const std::string firstId = PlayerId();

  Relaunch();
  // The first run was never finished, so the relaunch returns to it. It must find the same player
  // and not call either set-up function again.
  player.WaitFor(kFirstRunScreen);

  EXPECT_EQ(PlayerId(), firstId);
  EXPECT_EQ(server.CountRequests("InitializeNewPlayer"), 1);
  EXPECT_EQ(server.CountRequests("NewUserInitialization"), 1);
}

TEST_F(Boot, AReturningPlayerLandsAtHomeWithMusicAndClicks) {
  StartAtHome();
  EXPECT_TRUE(player.Reads(kPlayerName));
  EXPECT_TRUE(SoundManager::Instance().SourceOf(Sounds::Sound_Home_Music).IsPlaying());
  // A player who is already set up must not go through the creation call.
  EXPECT_EQ(server.CountRequests("InitializeNewPlayer"), 0);

  player.Tap("SettingsButton");
  EXPECT_THAT(sounds, Contains(SoundClip::DefaultClick));
}

TEST_F(Boot, TheLitTabLeadsHomeAndTheWayIsReported) {
  StartAtHome();
  for (const auto* button : {"FriendButton", "PlayTab", "CollectionTab"}) {
    player.Tap(button);
    player.Wait(3s);
    // Comparing with a string_view compares the text; two const char pointers would be compared by
    // address. Only the middle tap, made from the friends screen, leads home.
    EXPECT_EQ(player.Sees("PlayButton"), button == std::string_view("PlayTab"));
  }

  for (const auto* button : {"FriendButton", "CollectionTab"}) {
    EXPECT_THAT(events, Contains(Pair("Button_Click", AnalyticsParameters{{"Button_Name", button}})));
  }
  // The play screen is left twice, first for the friends and then for the collection, and each
  // leaving reports its time.
  EXPECT_THAT(events,
              Contains(Pair("Screen_Time", Contains(Pair("Screen_Name", VariantWith<std::string>("Play"))))).Times(2));
}

TEST_F(Boot, AWeekAwayWithoutTicketsIsReported) {
  StartAtHome();
  SpendAllTickets();
  // The tickets were spent behind the game's back, so it has to fetch its balances to notice that
  // none are left.
  Await(EconomyManager::RefreshCurrencyBalances(false));

  Relaunch(std::chrono::weeks(1));
  WaitForHome();
  player.Wait(1s);

  EXPECT_THAT(events, Contains(Key("Coins_WeeklyAnalytics")).Times(1));
  // The popup count is left open with the wildcard. The tickets came back while the game was
  // closed and not through a purchase, hence true and then false.
  EXPECT_THAT(events,
              Contains(Pair("Ticket_Depleted", ElementsAre(Pair("PurchasableTickets", VariantWith<int>(Gt(0))), _,
                                                           Pair("GameClosed", VariantWith<bool>(true)),
                                                           Pair("TicketPurchased", VariantWith<bool>(false))))));
}

TEST_F(Boot, AnalyticsNotUploadedAtQuitArriveOnceAfterTheNextLaunch) {
  // Counts the rows in the server's own store, so an event that was uploaded twice would show as
  // 2.
  const auto stored = [this](const std::string& name, const std::string& about) {
    return server.Transact([&](server::Transaction& db) {
      return *db.One<int>(
          "SELECT COUNT(*) FROM analytics_events WHERE intake = 'analytics' AND name = ? AND parameters LIKE ?", name,
          "%" + about + "%");
    });
  };
  StartAtHome();
  player.Tap("CollectionTab");
  // Counted before the fault is set, so the wait below ends only once an upload was tried after
  // the tap. Quitting earlier would not test a failed upload.
  const int uploads = server.CountRequests("/v1/analytics");
  server.FailNext("/v1/analytics", TestServer::Fault::Unreachable);
  player.WaitUntil([&] { return server.CountRequests("/v1/analytics") > uploads; }, "an upload");

  Relaunch();
  WaitForHome();
  // Gives the new run time to upload what the last one kept.
  player.Wait(11s);
  EXPECT_EQ(stored("Button_Click", "CollectionTab"), 1);
  // The collection was still open when the game quit.
  EXPECT_EQ(stored("Screen_Time", R"("Collection")"), 1);
}

TEST_F(Boot, ATaskThatFailsTwiceStillCompletes) {
  // Two failures use up two tries, and the third succeeds, as the log line says.
  server.FailNext("/v1/config", TestServer::Fault::ServerError, 2);
  StartAtHome();
  EXPECT_TRUE(WasLogged("Task [Fetching Remote Config] Completed in 3 tries."));
}

TEST_F(TourOfSetbacks, WithTheServerDownItTriesThreeTimesThenOffersToStartAgain) {
  SkipFirstRun();
  server.SetReachable(false);
  ExpectError("Task [Initializing Services] Failed.");
  WaitToRead(kDisconnected);
  EXPECT_EQ(server.CountRequests("/healthz"), 3);
  // The three tries together must end between 3.8 and 4.6 seconds after the start.
  EXPECT_NEAR(Clock::Now().count(), 1.2 + 3, 0.4);

  player.Tap(kPopupButton);
  // The second popup has the same words as the first. Without this wait, the next line would read
  // the old popup and the count could still be 3.
  player.WaitUntilGone(kPopupButton);
  WaitToRead(kDisconnected);
  // The button starts a full new round: 3 + 3 = 6.
  EXPECT_EQ(server.CountRequests("/healthz"), 6);
  player.Wait(1s);
  player.Snap("97-server-down");

  server.SetReachable(true);
  player.Tap(kPopupButton);
  // The same button leads home once the server answers, so the earlier failures leave nothing
  // behind that blocks a start.
  WaitForHome();
}

TEST_F(TourOfSetbacks, AnOutdatedGameStopsAtTheUpdatePopup) {
  Phone().version = "0.9.12";
  WaitToRead(kUpdate);
  player.Tap(kPopupButton);
  // Long enough for the start to go on if opening the store had wrongly released it. The popup,
  // the scene and the missing config log line then show that it has not.
  player.Wait(10s);
  player.Snap("98-update");

  EXPECT_THAT(Phone().openedUrls, ElementsAre(StartsWith("market://details?id=")));
  EXPECT_TRUE(player.Reads(kUpdate));
  EXPECT_FALSE(WasLogged("Deserializing RemoteConfigs"));
  EXPECT_EQ(Scenes::Active().name, "BootScene");
}

TEST_F(Boot, AFailedEntryCheckIsTriedAgainFromItsPopup) {
  ExpectError("Floodlight failure.");
  for (const auto* function : {"InitializeNewPlayer", "NewUserInitialization"}) {
    // Each function fails once, so a second attempt can succeed.
    server.ReplyNext(function, {500, R"({"code": 500, "message": "Floodlight failure."})"});
  }
  WaitToRead(kUnexpected);
  player.Tap(kPopupButton);

  player.WaitFor(kFirstRunScreen);
  EXPECT_EQ(server.CountRequests("NewUserInitialization"), 2);
  // One health request means that the button repeats the failed check alone, not the start from
  // its beginning.
  EXPECT_EQ(server.CountRequests("/healthz"), 1);
}

TEST_F(Boot, AnUnreadableStarterRecordCountsAsMissing) {
  StartAtHome();
  // Written straight into the store, past the game's own types: the number 7 can't be read as the
  // record expected under this key.
  server.Transact(
      [&](server::Transaction& db) { server::cloud_values::Put(db, PlayerId(), "StarterBundleClaimed", 7); });
  ExpectError("Can't Get CloudSave Item StarterBundleClaimed");

  RestartGame::Restart();
  // The failed read is logged and treated as no record, so even a player who was at home sees the
  // first run again.
  player.WaitFor(kFirstRunScreen);
}

TEST_F(TourOfSetbacks, AShortOutagePassesAndALongOneEndsTheNetworkGame) {
  StartAtHome();
  NetworkManager& network = NetworkManager::Get();
  network.SetDisconnectTimeout(30s);
  // Loopback with port 0 lets the system pick a free port, so the host can't collide with another
  // program.
  network.SetRoute(NetworkAddress{"127.0.0.1", 0});
  ASSERT_TRUE(network.StartHost());

  Phone().reachable = false;
  // Well under the timeout, so the connection comes back with the game still usable.
  player.Wait(5s);
  EXPECT_TRUE(player.Reads(kNoInternet));
  player.Snap("99-no-internet");
  Phone().reachable = true;
  WaitForHome();

  Phone().reachable = false;
  WaitToRead(kNoInternet);
  // Counted from the moment the warning is read: still listening after 22 seconds, ended by 24. A
  // change to how the outage is timed will show in this two-second window.
  player.Wait(22s);
  EXPECT_TRUE(network.IsListening());
  player.Wait(2s);
  EXPECT_FALSE(network.IsListening());
  EXPECT_TRUE(player.Reads(kDisconnected));

  Phone().reachable = true;
  player.Tap(kPopupButton);
  WaitForHome();
  // The warning must go with the outage and not stay over the home screen.
  EXPECT_FALSE(player.Reads(kNoInternet));
}

TEST(UpdateChecker, ComparesVersionsByTheirNumbers) {
  // Compared as text, "1.0.12" would come before "1.0.9"; as numbers, 9 is less than 12.
  EXPECT_TRUE(UpdateChecker::IsOlder("1.0.9", "1.0.12"));
  // A missing part ranks below a written 0, so "1.2" is older than "1.2.0" and not equal to it.
  EXPECT_TRUE(UpdateChecker::IsOlder("1.2", "1.2.0"));
  EXPECT_FALSE(UpdateChecker::IsOlder("1.2.0", "1.2"));
  EXPECT_FALSE(UpdateChecker::IsOlder("1.2.3.4", "1.2.3.4"));
  // A version needs two to four parts, each a number without a sign. Anything else throws, so a
  // bad value can't pass for "not older".
  for (const auto* malformed : {"", "1", "1.", "1.-2", "1.x", "1.2.3.4.5"}) {
    EXPECT_THROW(UpdateChecker::IsOlder("1.0", malformed), std::invalid_argument) << malformed;
  }
}

TEST(RemoteConfigs, ReplaceWhatWasThereOrFail) {
  TestServer server;
  const Runtime runtime;
  server.InstallSignedInServices();
  // A real configuration serves as the base, so each case below differs from a valid one in a
  // single key.
  const Json shipped = server.NewPlayer().Ok("GET", "/v1/config");
  const auto fetchWith = [&](const char* key, const char* value) {
    server.ReplyNext("/v1/config", {200, Json(shipped).Set(key, Json::Parse(value)).Dump()});
    Await(RemoteConfigManager::FetchRemoteSettings(true));
  };

  fetchWith("Decks", "[]");
  // The empty list must replace the decks already held, not be merged with them or ignored.
  EXPECT_THAT(MasterManagerSO::cardsSOsList().decks, IsEmpty());
  EXPECT_TRUE(MasterManagerSO::MatchConfigs().contains("Default_Match"));
  // Built from the shipped copy again, so the empty Decks of the fetch before is not carried over.
  fetchWith("Match_Configs_Keys", "[]");
  EXPECT_TRUE(MasterManagerSO::MatchConfigs().empty());

  // An object in place of the list, a key given twice and a key without a config each make the
  // fetch throw.
  for (const auto* keys : {"{}", R"(["Default_Match", "Default_Match"])", R"(["Absent_Match"])"}) {
    EXPECT_THROW(fetchWith("Match_Configs_Keys", keys), std::runtime_error) << keys;
  }
}

}  // namespace
}  // namespace marma::testing
