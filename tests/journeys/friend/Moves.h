#pragma once

#include "matchview/MatchWorldView.h"
#include "platform/scene/Stage.h"
#include "tests/support/match/MatchDriver.h"

// What both players of a friendly match do.
namespace marma::testing {

/// The result screen and its table of rounds, as one player reads them.
struct ResultSheet {
  struct Side {
    std::string name;
    int total = 0;
    std::vector<int> rounds;

    bool operator==(const Side&) const = default;
    void Fields(JsonFields& field) {
      field("name", name);
      field("total", total);
      field("rounds", rounds);
    }
  };

  std::string outcome;
  Side own;
  Side opponent;

  void Fields(JsonFields& field) {
    field("outcome", outcome);
    field("own", own);
    field("opponent", opponent);
  }
};

/// Gives the picture of the emote that it has sent.
inline Picture SendEmote(Player& player, const Target& slot) {
  player.Press(player.Aim("EmoteButton"));
  player.MoveTo(player.WaitFor<Node>(slot).Position().XY());
  player.Release();
  return player.WaitFor<PictureView>("Player Image").Shown();
}

inline Picture WatchTheOpponentsEmote(Player& player) {
  const Picture emote = player.WaitFor<PictureView>("Opponent Image").Shown();
  player.WaitUntilGone("Opponent Image");
  return emote;
}

inline ResultSheet PlayToTheResult(Player& player, float knowledge) {
  MatchDriver driver(player);
  driver.knowledge = knowledge;
  driver.PlayUntil([&] { return player.Sees("MatchResultScreen"); });
  player.Wait(1s);

  const auto side = [&](const std::string& whose) {
    return ResultSheet::Side{player.TextOf(whose + "Side"), std::stoi(player.TextOf(whose + "Total")), {}};
  };
  ResultSheet sheet{{}, side("Own"), side("Opponent")};
  for (const std::string outcome : {"Win", "Lose", "Draw"}) {
    if (player.Sees("MatchResultScreen/" + outcome)) sheet.outcome += outcome;
  }

  player.Tap("RoundsButton");
  for (RoundInfo* round : player.WaitFor<Node>("RoundsScreen").FindAll<RoundInfo>()) {
    // Each score on its own: a drawn round shows the same number twice, and seen text has no repeats.
    const auto score = [&](std::string_view name) { return std::stoi(player.TextOf(round->Find<Node>(name))); };
    sheet.own.rounds.push_back(score("OwnRoundScore"));
    sheet.opponent.rounds.push_back(score("OpponentRoundScore"));
  }
  player.Tap("CloseRoundsButton");
  return sheet;
}

}  // namespace marma::testing
