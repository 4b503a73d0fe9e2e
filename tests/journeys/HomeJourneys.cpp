/*
 * Plays the first-run screens, the ticket purchase and the settings by touch, and compares what
 * the screen shows with what the server holds. Tests of the first run fill in the forms with the
 * helpers of FirstRun.h; the others sign in an account that is already past them. Server failures
 * are arranged before the tap or launch that sends the request, and request counts then show how
 * far the game went.
 */
#include "economy/EconomyManager.h"
#include "foundation/SoundManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "server/store/CloudValues.h"
#include "server/store/Players.h"
#include "tests/journeys/FirstRun.h"
#include "tests/journeys/Journey.h"

namespace marma::testing {
namespace {

class Home : public Journey {
 protected:
  // The screen's name is part of the path because both first-run forms have a button of this name.
  // Waits for the button to exist, then reports its state at that moment, without waiting for it
  // to become enabled.
  bool CanContinue(const std::string& screen) {
    return player.WaitFor<Selectable>(screen + "/ContinueButton").IsInteractable();
  }
};

TEST_F(Tour, HomeBeforeTheBalancesAreKnown) {
  SkipFirstRun();
  // Arranged before the first frame, so that the requests of the launch itself go unanswered. Home
  // must still open, with the currencies left blank and not shown as zero.
  for (const char* request : {"/balances", "RefreshTicketStatus"}) server.FailNext(request, TestServer::Fault::Silence);
  WaitForHome();
  player.Snap("04a-home-before-the-balances");
  EXPECT_EQ(player.TextOf("CurrencyHud"), "");
}

TEST_F(Tour, FirstRun) {
  AnswerTheCountryScreen(player);
  player.Snap("01-country");
  player.Tap("CountryScreen/ContinueButton");
  player.Aim("NameField");
  player.Snap("02-profile-empty");
  FillInTheProfile(player);
  player.Snap("03-profile");
  player.Tap("Profile_Init_Screen/ContinueButton");

  WaitForHome();
  player.Wait(1s);
  player.Snap("04-home");
  player.Tap("DeckButton");
  player.Aim("DoneButton");
  player.Snap("05-deck-picker");
  player.Tap("DoneButton");
  player.Tap("SettingsButton");
  player.Tap("CopyButton");
  player.Wait(500ms);
  player.Snap("06-settings");
  player.Tap("ExitPanelButton");
  player.Tap("BuyTicketButton");
  player.Aim("PopupButton0");
  player.Snap("07-buy-ticket");
}

TEST_F(Home, ANewPlayerGetsThereByTouchAndComesStraightBackNextTime) {
  AnswerTheCountryScreen(player);
  Fill(player, "CountryScreen/AgeField", "0");
  EXPECT_FALSE(CanContinue("CountryScreen"));
  // The age is 31 in Arabic-Indic digits. The next form must show it as "31", and the server must
  // store the number 31.
  Fill(player, "CountryScreen/AgeField", "٣١");
  player.Tap("CountryScreen/ContinueButton");
  EXPECT_EQ(player.WaitFor<TextField>("Profile_Init_Screen/AgeField").Text(), "31");

  FillInTheProfile(player);
  Fill(player, "NameField", "7seven");
  EXPECT_EQ(player.TextOf("NameError"), "مينفعش الإسم يبدأ برقم");
  EXPECT_FALSE(CanContinue("Profile_Init_Screen"));
  // Corrects the name but also taps the same starter deck again, which deselects it. The missing
  // deck is now what keeps the button disabled, until another deck is tapped below.
  FillInTheProfile(player);
  EXPECT_FALSE(CanContinue("Profile_Init_Screen")) << "the second tap put the deck back";
  EXPECT_FALSE(player.Sees("Avatar2"));
  player.Tap("STARTER_TACTICAL");
  player.Tap("Profile_Init_Screen/ContinueButton");

  // Runs once after the first run and again after the relaunch. The second time, nothing can come
  // from the memory of the first game, so it shows that the choices were really kept.
  const auto expectTheirHome = [&] {
    WaitForHome();
    EXPECT_EQ(player.TextOf("PlayerBanner"), kPlayerName);
    EXPECT_EQ(player.TextOf("DeckButton"), "دكة التكتيك");
    EXPECT_EQ(player.TextOf("CurrencyHud"), "500\n30\n400\n5");
    const InventoryManager& inventory = EconomyManager::InventoryManagerInstance();
    EXPECT_EQ(inventory.myAvatar.fullAvatar, "AVATAR_FULLAVATAR__DEFAULT1");
    EXPECT_TRUE(inventory.itemDataListsDict.contains("CARD_ACTION__T1"));
  };
  expectTheirHome();
  EXPECT_EQ(server.Transact([&](auto& db) { return server::cloud_values::Find(db, PlayerId(), "PlayerData"); }),
            Json::Parse(R"({"Country":"Egypt","Age":31,"Gender":"Male"})"));
  EXPECT_THAT(events, Contains(Key("UserSetup")).Times(1));

  player.Tap("DeckButton");
  player.Tap("Deck0/EditButton");
  player.Aim("DeckGrid/CARD_ACTION__T1");
  EXPECT_EQ(player.TextOf("TacticalGrid/CARD_ACTION__T1/CardCountText"), "2/2")
      << "the starter cards are there at once";

  Relaunch();
  expectTheirHome();
}

TEST_F(Home, AProfileWhoseNameWasNotSavedClaimsNothingAndCanBeSentAgain) {
  AnswerTheCountryScreen(player);
  player.Tap("CountryScreen/ContinueButton");
  FillInTheProfile(player);
  // The name is sent before the starter bundle is claimed. When it fails, the bundle must not be
  // asked for at all, hence the count of 0.
  server.FailNext("/v1/auth/name");
  player.Tap("Profile_Init_Screen/ContinueButton");
  player.Tap("PopupButton0");
  EXPECT_EQ(server.CountRequests("StarterBundleV2"), 0);

  ExpectError("");
  // This time the claim reaches the server and its answer is lost. The game cannot know that it
  // went through, so the third tap repeats it and must still lead home.
  server.FailNext("StarterBundleV2", TestServer::Fault::LostReply);
  player.Tap("Profile_Init_Screen/ContinueButton");
  player.Tap("PopupButton0");
  player.Tap("Profile_Init_Screen/ContinueButton");
  WaitForHome();
  EXPECT_EQ(player.TextOf("PlayerBanner"), kPlayerName);
}

TEST_F(Home, ANameWhoseDigitsAreAllTakenIsToldUnderTheNameAndAnotherOneGoesThrough) {
  server.Transact([](server::Transaction& db) {
    using server::players::PlayerName;
    // Takes the name with each number from the first to the last, both included, so the server has
    // none left to give to this player.
    for (int digits = PlayerName::kFirstDigits; digits <= PlayerName::kLastDigits; ++digits) {
      const PlayerName taken{kPlayerName, digits};
      db.Later("INSERT INTO players (id, name, namesake, digits, created_at) VALUES (?, ?, ?, ?, 0)",
               "namesake" + std::to_string(digits), taken.Shown(), taken.name, taken.digits);
    }
  });
  AnswerTheCountryScreen(player);
  player.Tap("CountryScreen/ContinueButton");
  FillInTheProfile(player);
  player.Tap("Profile_Init_Screen/ContinueButton");

  // The refusal comes from the server after the tap, so the error text has to be waited for. The
  // tests of a leading digit above need no such wait.
  player.WaitUntil([&] { return !player.TextOf("NameError").empty(); }, "the name's refusal");
  EXPECT_EQ(player.TextOf("NameError"), "الاسم ده واخده لاعيبة كتير، اختار اسم تاني");
  EXPECT_FALSE(player.Sees("PopupButton0")) << "trying again later would not help";
  EXPECT_FALSE(CanContinue("Profile_Init_Screen"));
  // The refused name stays in the field as it was typed, spaces included, so the player can edit
  // it.
  EXPECT_EQ(player.WaitFor<TextField>("NameField").Text(), "صقر النيل ");
  EXPECT_EQ(server.CountRequests("StarterBundleV2"), 0);

  Fill(player, "NameField", "نسر_النيل");
  EXPECT_EQ(player.TextOf("NameError"), "");
  player.Tap("Profile_Init_Screen/ContinueButton");
  WaitForHome();
  EXPECT_THAT(player.TextOf("PlayerBanner"), StartsWith("نسر_النيل"));
}

TEST_F(Home, WithoutATicketThePlayButtonSellsOneWhileTheCoinsLast) {
  StartAtHome();
  // Empties the tickets first, so that the play button offers one for 250 coins instead of
  // starting a match, then accepts. The final wait gives the purchase time to show in the
  // balances.
  const auto tryToBuy = [&] {
    SpendAllTickets();
    player.Tap("PlayButton");
    player.Aim("PopupButton0");
    EXPECT_TRUE(player.Reads("250"));
    player.Tap("PopupButton0");
    player.Wait(1s);
  };

  // The player starts with 500 coins: the first ticket leaves 500 - 250 = 250, the second leaves
  // 0. The loop spends the ticket just bought before it buys the next.
  for (const auto* coinsLeft : {"250", "0"}) {
    tryToBuy();
    EXPECT_EQ(player.TextOf("Tickets/Balance"), "1");
    EXPECT_EQ(player.TextOf("COIN"), coinsLeft);
    EXPECT_TRUE(player.Sees("Play/Ticket"));
  }
  EXPECT_THAT(events, Contains(Key("Ticket_Depleted")).Times(2));

  // With 0 coins the same taps buy nothing and lead to another popup, whose first button goes back
  // home.
  tryToBuy();
  player.Snap("not-enough-coins");
  player.Tap("PopupButton0");
  WaitForHome();
  EXPECT_EQ(player.TextOf("Tickets/Balance"), "0");
  player.Snap("no-tickets");
}

TEST_F(Home, SettingsCopyTheIdAndKeepTheVolumes) {
  StartAtHome();
  player.Tap("SettingsButton");
  player.Tap("CopyButton");
  EXPECT_EQ(Phone().clipboard, "Player ID: " + PlayerId());
  EXPECT_EQ(player.TextOf("SettingsPanel/PlayerName"), kPlayerName);
  EXPECT_THAT(player.TextOf("PlayerDiscriminator"), MatchesRegex("#[0-9]+"));

  // Dragging by +400 along x takes this slider to 0, not to its top, as the value read at the end
  // confirms.
  player.DragBy("MusicHomeSlider", {400, 0});
  // Decibels are logarithmic, so silence is a large negative number and not 0.
  const float silence = SoundManager::Instance().Decibels(Sounds::Sound_Home_Music);
  EXPECT_LE(silence, -80);

  Relaunch();
  WaitForHome();
  // Checked before the settings are opened: the stored volume must take effect at launch, not when
  // the panel sets up its sliders.
  EXPECT_EQ(SoundManager::Instance().Decibels(Sounds::Sound_Home_Music), silence);
  player.Tap("SettingsButton");
  player.Aim("CopyButton");
  EXPECT_EQ(Get<Slider>("MusicHomeSlider").Value(), 0);
  // The effects slider was not touched, so saving the music volume must leave it at its default.
  EXPECT_EQ(Get<Slider>("MusicSfxSlider").Value(), SoundManager::kDefaultVolume);
}

}  // namespace
}  // namespace marma::testing
