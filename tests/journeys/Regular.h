/*
 * Gives the tests of the shop, the gifts and the leaderboards their shared steps: reading balances
 * and popups off the screen, looking up reported analytics, and playing a match through the
 * driver. Leaderboard points are written straight into the test server's store in a transaction,
 * without going through the game.
 */
#pragma once

#include "server/leaderboards/Leaderboards.h"
#include "shell/popups/PopupManager.h"
#include "tests/journeys/Journey.h"
#include "tests/support/match/MatchDriver.h"

namespace marma::testing {

/// A player who comes back for the shop, the gifts and the leaderboards.
class Regular : public Journey {
 protected:
  explicit Regular(const std::function<void(server::Options&)>& adjust = {}) : Journey(adjust) {}

  static void CloseTheStore(server::Options& options) { options.sandbox = false; }

  std::string Balance(const std::string& currency) {
    player.Wait(500ms);
    return player.TextOf("CurrencyHud/" + currency + "/Balance");
  }

  /// The values that one parameter of an analytics event has had.
  std::vector<AnalyticsValue> Reported(const std::string& event, const std::string& parameter) const {
    // Keeps the order of the events and their repeats, so a test can check a sequence such as 1,
    // 2, 1. An event that was not reported gives an empty list.
    std::vector<AnalyticsValue> values;
    for (const auto& [name, parameters] : events) {
      for (const auto& [key, value] : parameters) {
        if (name == event && key == parameter) values.push_back(value);
      }
    }
    return values;
  }

  void ShopFor(const std::string& tab, const std::string& purchaseId) {
    player.Tap("ShopTab");
    player.Tap(tab);
    player.Tap("Buy_" + purchaseId);
  }

  /// Reads the popup that is coming, and taps its button.
  std::string TakePopup() {
    // The text is read before the tap, which may close the popup or bring up the next one. The
    // wait gives that time to happen.
    player.Aim("PopupButton0");
    const std::string text = player.TextOf(&Get<PopupManager>());
    player.Tap("PopupButton0");
    player.Wait(500ms);
    return text;
  }

  void Score(const std::string& board, const std::string& playerId, int points,
             const std::string& avatar = "DEFAULT0") {
    const Json metadata = Json::Object({{"AvatarId", "AVATAR_FULLAVATAR__" + avatar}});
    server.Transact(
        [&](server::Transaction& db) { _leaderboards.Add(db, board, playerId, points, metadata, server.Now()); });
  }

  /// Eleven players with 22, 20, 18... points.
  void AddRivals(const std::vector<std::string>& boards) {
    const std::pair<const char*, const char*> rivals[] = {
        {"أسد_الملاعب", "LION"},      {"نور_الجون", "HIJAB"},      {"الفرعون", "PHARAOH"},    {"أبو_كريم", "COACH"},
        {"سلمى_أوفسايد", "PONYTAIL"}, {"حريف_شبرا", "CURLY"},      {"السد_العالي", "KEEPER"}, {"تالتة_شمال", "ULTRA"},
        {"كابتن_صفارة", "REFEREE"},   {"منة_الهدافة", "DEFAULT1"}, {"ابن_بلد", "DEFAULT0"}};
    // Lowered before it is used, so the first rival gets 22 points and the eleventh 2. An odd
    // score falls between two rivals without a tie.
    int points = 24;
    for (const auto& [name, avatar] : rivals) {
      const TestPlayer rival = server.NewPlayer();
      rival.Ok("PUT", "/v1/auth/name", Json::Object({{"name", name}}));
      points -= 2;
      for (const std::string& board : boards) Score(board, rival.id, points, avatar);
    }
  }

  /// From a tap on that play button to the result screen, knowing every answer.
  void PlayAMatch(const Target& playButton = "PlayButton") {
    player.Tap(playButton);
    MatchDriver driver(player);
    driver.knowledge = 1;
    // Stops with the result screen still open; the caller has to tap the continue button to get
    // home.
    driver.PlayUntil([this] { return player.CanTap("MatchResultScreen/ContinueButton"); });
  }

 private:
  server::Leaderboards _leaderboards{server::Content(ContentPath("server"))};
};

}  // namespace marma::testing
