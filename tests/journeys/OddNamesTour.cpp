#include "matchview/MatchWorldView.h"
#include "platform/services/PlayerNames.h"
#include "platform/ui/Label.h"
#include "server/store/Players.h"
#include "tests/journeys/Collector.h"
#include "tests/journeys/Regular.h"
#include "tests/journeys/Veteran.h"
#include "tests/support/scene/Sight.h"

namespace marma::testing {
namespace {

// The server takes names of up to 50 characters that show, without a space or '#', and a deck's name is typed
// freely but for controls, and characters that hide or turn the text. Players named before those were refused may keep
// such names.
const std::string kMarkup = "<b>نجم</b>&amp;<br>";
const std::string kOverride = "\u202Eكابتن_ماجد";
const std::string kEmoji = "⚽🔥الهداف🇪🇬";
const std::string kLong = "أبو_العز_الهداف_الكبير_بتاع_المواسم_كلها";
const std::string kWide = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
const std::string kDeck = "<i>⚽</i>الصواريخ&lt;";
/// As long as the deck's name field takes.
const std::string kLongDeck(24, 'W');

class TourOfOddNames : public Regular {
 protected:
  void StartAs(const std::string& name) {
    server.SignInAtNextStart(_account.emplace(Register(name)));
    veteran::SkipFirstRun();
    veteran::PutOffTheObjectives();
    WaitForHome();
  }

  /// Each label that shows the name shows it as it was written, inside its box and big enough to read: if it is too
  /// long for that, its end gives way.
  void ExpectWhole(const std::string& name, const std::string& picture) {
    ExpectShownWhole(name, picture);
    player.Snap(picture);
  }

  void ExpectShownWhole(const std::string& name, const std::string& where) {
    player.Wait(800ms);
    int shown = 0;
    for (Label* label : Stage::Current().Root().FindAll<Label>(Node::Search::ActiveOnly)) {
      if (label->Text() != name || !IsShown(*label)) continue;
      ++shown;
      const QQuickItem& words = *label->Find<QQuickItem>("Words");
      EXPECT_EQ(words.property("textFormat").toInt(), Qt::PlainText) << where;
      EXPECT_LE(words.property("contentWidth").toReal(), label->width() + 1) << where << ": " << name;
      const int size = words.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
      EXPECT_GE(size * label->scale(), label->property("size").toInt() * 0.7) << where << ": " << name;
    }
    EXPECT_GT(shown, 0) << where << ": " << name;
  }

  /// Through the server when it takes the name; otherwise as it was stored before it was refused.
  void Rename(const TestPlayer& who, const std::string& name) {
    if (IsValidPlayerName(name)) {
      who.Ok("PUT", "/v1/auth/name", Json::Object({{"name", name}}));
    } else {
      server.Transact([&](server::Transaction& db) { server::players::SetName(db, who.id, {name, 1000}); });
    }
  }

  /// Renames the player on the server and launches the game again, which shows the name at home and in the settings.
  void ExpectOwnNameWhole(const std::string& name) {
    Rename(*_account, name);
    Relaunch();
    WaitForHome();
    ExpectShownWhole(name, "home");
    player.Tap("SettingsButton");
    ExpectShownWhole(name, "settings");
    player.Tap("ExitPanelButton");
  }

  void RenameDeck(const Collector& me, const std::string& name) {
    me.OpenTab("Decks");
    player.Tap("DeckSlot0");
    player.Tap("EditButton");
    player.PressKey(Qt::Key_A, Qt::ControlModifier);
    player.Type(name);
    me.Save("UpdateDeckButton");
    player.Tap("BackButton");
  }

  std::optional<TestPlayer> _account;
};

TEST_F(TourOfOddNames, OwnNameAndDeck) {
  StartAs(kLong);
  ExpectWhole(kLong, "90-odd-home");
  player.Tap("SettingsButton");
  ExpectWhole(kLong, "90-odd-settings");
  player.Tap("ExitPanelButton");

  const Collector me(player, server, PlayerId());
  RenameDeck(me, kDeck);
  ExpectWhole(kDeck, "91-odd-decks");
  player.Tap("PlayTab");
  ExpectWhole(kDeck, "91-odd-deck-button");
  player.Tap("DeckButton");
  ExpectWhole(kDeck, "91-odd-deck-picker");
  player.Tap("DoneButton");

  for (const std::string& name : {kMarkup, kOverride, kEmoji, kWide}) ExpectOwnNameWhole(name);
  RenameDeck(me, kLongDeck);
  ExpectShownWhole(kLongDeck, "decks");
  player.Tap("PlayTab");
  ExpectShownWhole(kLongDeck, "deck button");
  player.Tap("DeckButton");
  ExpectShownWhole(kLongDeck, "deck picker");
}

TEST_F(TourOfOddNames, InAMatch) {
  StartAtHome();
  for (Node* home : Scenes::Root()->Children()) home->SetActive(false);
  auto& view = *Instantiate<MatchWorldView>("MatchView");
  view.PlayersMatchData() = {PlayerMatchData{.playerName = kLong}, PlayerMatchData{.playerName = kOverride + kMarkup}};
  view.ViewAssignHandler(0);
  view.SetPlayersDataHandler();
  ExpectWhole(kLong, "92-odd-match");
  ExpectWhole(kOverride + kMarkup, "92-odd-match");

  view.Spawn(view.ShowMatchResultsHandler({.adMultiplier = 2}, {{.scores = {1, 0}}}));
  player.WaitFor("MatchResultScreen/Win");
  player.Wait(1.2s);
  ExpectWhole(kLong, "93-odd-result");
  ExpectWhole(kOverride + kMarkup, "93-odd-result");
}

TEST_F(TourOfOddNames, Leaderboard) {
  StartAtHome();
  player.Tap("ClubTab");
  player.Tap("LeagueCard");
  player.Tap("ExitPanelButton");
  int points = 30;
  for (const std::string& name : {kMarkup, kOverride, kEmoji, kLong, kWide}) {
    const TestPlayer rival = server.NewPlayer();
    Rename(rival, name);
    Score("wins_bucket", rival.id, points -= 2);
  }
  Score("wins_bucket", PlayerId(), 15);
  player.Tap("LeagueCard");
  for (const std::string& name : {kMarkup, kOverride, kEmoji, kLong, kWide}) ExpectWhole(name, "94-odd-leaderboard");
}

}  // namespace
}  // namespace marma::testing
