/*
 * Plays through the route from the play button to a match with taps and drags on a real scene. The
 * play button, the deck button and the picker share the chosen deck's index through one preference
 * key, and the decks come from the inventory mirror. A recording starter takes the place of
 * matchmaking, so a test can see which deck would have been played. The last test follows the
 * ticket countdown in the header.
 */
#include "economy/decks/DeckSelection.h"
#include "economy/play/MatchStarter.h"
#include "platform/device/Preferences.h"
#include "shell/navigation/UIManager.h"
#include "tests/economy/EconomyTest.h"

namespace marma::testing {
namespace {

using enum eDeckState;

// Reports matchmaking as running from the first recorded start on, as nothing clears the list. A
// button that ignored this would add more entries.
struct RecordingStarter : MatchStarter {
  bool IsMatchMaking() const override { return !started.empty(); }
  void StartMatchMaking(const std::string& key, int deckIndex) override { started.emplace_back(key, deckIndex); }

  std::vector<std::pair<std::string, int>> started;
};

/// The header, a play button and its deck picker.
class PlayButtonTest : public EconomyTest {
 protected:
  // Both buttons use "CupDeck"; with different keys the picker's choice wouldn't reach the play
  // button.
  void Show() {
    Load(R"(import Marma.Economy; import Marma.Shell
      UIManager {
        header: CurrencyHudView { width: 1284 }
        mainScreens: UIMainScreen {
          objectName: "Play"; anchors.fill: parent
          PlayNow { y: 600; matchConfigKey: "Cup"; deckSaveKey: "CupDeck" }
          DeckSelectionButton { y: 1000; deckSavedDeckKey: "CupDeck" }
        }
        panels: DeckSelection {}
      })");
    UIManager::Instance()->NavigateTo("Play");
    player.Wait(1s);
  }

  // Replaces the client's decks only. Each deck is named after its state, so the button's label
  // tells which one is chosen.
  void SetDecks(std::initializer_list<eDeckState> states) {
    auto& decks = inventory.myCollection.decks;
    decks.clear();
    for (const eDeckState state : states) decks.push_back({.deckName = std::string(NameOf(state)), .deckState = state});
  }

  void ClosePicker() {
    player.Tap("DoneButton");
    player.WaitUntilGone("DeckSelectionPanel");
  }

  RecordingStarter& matchmaking = *CreateNode<RecordingStarter>();
};

TEST_F(PlayButtonTest, ImpatientTapsStartOneMatchWithTheChosenDeck) {
  SetDecks({UnCompleted, Completed});
  Preferences::SetInt("CupDeck", 1);
  Show();
  // The second tap follows the first at once, the third comes a second later. Both must be
  // swallowed.
  for (const auto pause : {0s, 1s, 1s}) {
    player.Tap("PlayButton");
    player.Wait(pause);
  }
  EXPECT_THAT(matchmaking.started, ElementsAre(Pair("Cup", 1)));
  EXPECT_EQ(server.CountRequests("ConsumeTicket"), 0);
}

TEST_F(PlayButtonTest, AnUnplayableDeckLeadsToThePicker) {
  SetDecks({Completed, UnValid, UnCompleted});
  // Index 7 is beyond the three decks; the picker falls back to the last one, `Deck2`.
  Preferences::SetInt("CupDeck", 7);
  Show();
  EXPECT_FALSE(player.Sees("Shine"));
  player.Tap("PlayButton");
  player.WaitFor("Deck2/Highlight");
  player.Aim("DoneButton");
  player.Snap("picker");

  player.DragBy("Deck2/DeckBack", {-400, 0});
  player.Wait(1s);
  // 0.5 is the middle of three, so the list has settled on the invalid `Deck1` while the saved
  // choice stays at 2.
  EXPECT_NEAR(Get<ScrollView>("Decks").HorizontalPosition(), 0.5f, 0.01f);
  EXPECT_EQ(Preferences::GetInt("CupDeck"), 2) << "an invalid deck cannot be chosen";

  player.Tap("Deck0/DeckBack");
  ClosePicker();
  EXPECT_EQ(Preferences::GetInt("CupDeck"), 0);
  EXPECT_EQ(player.TextOf("DeckButton"), "Completed");
  EXPECT_TRUE(player.Sees("Shine"));
  // The tap on play opened the picker instead of starting a match, and choosing a playable deck
  // doesn't start one either.
  EXPECT_THAT(matchmaking.started, IsEmpty());
}

TEST_F(PlayButtonTest, ThePickerCopesWithOneDeckAndWithNone) {
  Show();
  player.Tap("DeckButton");
  // With a single deck there is nowhere to scroll to, so after the drag it has to return to the
  // centre.
  player.DragBy("Deck0/DeckBack", {300, 0});
  player.Wait(1s);
  EXPECT_TRUE(player.Sees("Deck0/Highlight"));
  EXPECT_NEAR(Get("Deck0").Position().x, ScreenSize().x / 2, 1);
  ClosePicker();

  SetDecks({});
  player.Tap("PlayButton");
  player.WaitFor("DoneButton");
  EXPECT_FALSE(player.Sees("Deck0"));
  ClosePicker();
  EXPECT_TRUE(player.Sees("DeckButton/InvalidMark"));
}

TEST_F(PlayButtonTest, TheCountdownEndsByAskingTheServerForTheNextTicket) {
  RunOutOfTickets();
  // Leaves 20 s of the 15 minutes. `Show` takes about a second, hence 19 or 20 on the timer.
  server.Advance(15min - 20s);
  Show();
  EXPECT_EQ(player.TextOf("Tickets/Balance"), "0");
  EXPECT_THAT(player.TextOf("TicketTimer"), MatchesRegex("0:00:(19|20)"));
  EXPECT_EQ(Get<PictureView>("PlusIcon").Shown(), "icons/plus_yellow");
  EXPECT_FALSE(player.Sees("Ticket"));

  // Runs the countdown past zero. The test makes no refresh call here, so the new ticket must come
  // from the timer's own request, which also starts the next 15 minutes.
  player.Wait(20s);
  EXPECT_EQ(player.TextOf("Tickets/Balance"), "1");
  EXPECT_THAT(player.TextOf("TicketTimer"), MatchesRegex("0:(15:00|14:59)"));
  EXPECT_EQ(Get<PictureView>("PlusIcon").Shown(), "icons/plus_blue");
  EXPECT_TRUE(player.Sees("Ticket"));
}

}  // namespace
}  // namespace marma::testing
