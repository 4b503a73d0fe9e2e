#pragma once

#include "economy/records/EndMatchResult.h"
#include "economy/records/Objectives.h"
#include "economy/records/TicketData.h"
#include "foundation/CloudResponse.h"
#include "server/economy/EconomyContent.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {

/// Amounts by currency id, or by item id; packs and tokens count under their definition.
using Holdings = std::map<std::string, int>;

/// A server with two players who have their starter bundle. At the end every balance must equal its ledger.
class EconomyTest : public Test {
 protected:
  void TearDown() override;

  TestPlayer NewPlayer();
  void Give(const TestPlayer& player, const std::vector<ItemQuantity>& gifts);
  void SpendAllTickets(const TestPlayer& player);
  static Holdings HoldingsOf(const TestPlayer& player);
  /// What the player gains and loses while `action` runs.
  static Holdings Change(const TestPlayer& player, const std::function<void()>& action);
  Json Stored(const TestPlayer& player, std::string_view key);

  /// Posts to a server function, "Module_Economy/EndMatch". The arguments are JSON text.
  static Reply Send(const TestPlayer& player, const std::string& function, std::string_view arguments = "null");
  /// The same, answering the reply; throws on a refusal.
  static Json Call(const TestPlayer& player, const std::string& function, std::string_view arguments = "null");
  static std::string IdOfPack(const TestPlayer& player);

  static Lobby OpenLobby(const TestPlayer& host, const std::string& type, const TestPlayer* guest = nullptr);
  static Json StartMatch(const TestPlayer& player, const Lobby& lobby);
  /// The arguments of "EndMatch".
  static std::string Score(int host, int guest, int concedeId = -1);
  /// A whole match against the bot.
  static EndMatchResult Play(const TestPlayer& player, int scored, int conceded, const std::string& type = "Bot");
  static ObjectiveContainer ObjectivesOf(const TestPlayer& player);

  const server::EconomyContent economy{server::Content(ContentPath("server"))};
  TestServer server;
  TestPlayer ali = NewPlayer();
  TestPlayer mona = NewPlayer();
};

MATCHER(Succeeds, "") {
  return arg["Status"] == 0 && arg["StatusCode"] == eStatusCode::Ok;
}
MATCHER_P(FailsWith, code, "") {
  return arg["Status"] == 1 && arg["StatusCode"] == code;
}

}  // namespace marma::testing
