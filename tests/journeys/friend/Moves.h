#pragma once

#include "matchview/MatchWorldView.h"
#include "matchview/choices/ChoiceInteractable.h"
#include "matchview/choices/ChoicesHandler.h"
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

/// Watches, on the frame clock, how much of its countdown each of the own player's picks still has once its options
/// have grown in and hold still in front of the player.
class PickWatch {
 public:
  static constexpr Seconds kPickTime = 15s;

  PickWatch() {
    Runtime::Current().Cleanup.Subscribe(_lifetime, [this] { Look(); });
  }

  int Picks() const { return _picks; }
  /// Over all the picks seen.
  Seconds LeastLeft() const { return _leastLeft; }

 private:
  void Look() {
    auto* view = FindNode<MatchWorldView>({}, Node::Search::ActiveOnly);
    const auto options = view ? view->WorldRefs().ChoicesHandler().FindAll<ChoiceInteractable>(Node::Search::ActiveOnly)
                              : std::vector<ChoiceInteractable*>{};
    if (options.empty()) {
      _lastScale = 0;
      _isCounted = false;
      return;
    }
    // The own player picks from the near side of the pitch.
    const bool isOwn = view->WorldRefs().ChoicesHandler().Find<Node>("Text Canvas")->LocalPosition().y < 0;
    const float scale = options.front()->LocalScale().x;
    if (isOwn && !_isCounted && scale > 0 && scale == _lastScale) {
      _isCounted = true;
      ++_picks;
      const Seconds left = kPickTime - view->WorldRefs().MainPlayerRefs().ActionTimer().GetElapsedTime();
      _leastLeft = std::min(_leastLeft, left);
    }
    _lastScale = scale;
  }

  Lifetime _lifetime;
  int _picks = 0;
  Seconds _leastLeft = kPickTime;
  float _lastScale = 0;
  bool _isCounted = false;
};

/// Gives the picture of the emote that it has sent.
/// The turns in which each side of a friendly match ends the turn without a card, and how long each looks at its
/// hand in the others.
inline const std::set<int> kHostPasses = {3, 5}, kFriendPasses = {2, 5};
inline constexpr Seconds kThinking = 3s;

/// Watches, on the frame clock, how long the first countdown of each turn ran on each board: that of the card to
/// play, on the board of a player who was asked for one.
class CountdownWatch {
 public:
  static constexpr int kTurns = 7;

  CountdownWatch() {
    Runtime::Current().Cleanup.Subscribe(_lifetime, [this] { Look(); });
  }

  /// In seconds, by turn from 1; 0 where none ran.
  const std::vector<double>& Own() const { return _ran[0]; }
  const std::vector<double>& Opponents() const { return _ran[1]; }

 private:
  void Look() {
    auto* view = FindNode<MatchWorldView>({}, Node::Search::ActiveOnly);
    if (!view) return;
    const int turn = view->WorldRefs().MatchUIManager().Round();
    const PlayerWorldViewRefs* boards[] = {&view->WorldRefs().MainPlayerRefs(), &view->WorldRefs().OppPlayerRefs()};
    for (int side = 0; side < 2; ++side) {
      const ITimer& timer = boards[side]->ActionTimer();
      if (_wasRunning[side] && !timer.IsRunning() && turn >= 1 && turn <= kTurns && _ran[side][turn] == 0) {
        _ran[side][turn] = timer.GetElapsedTime().count();
      }
      _wasRunning[side] = timer.IsRunning();
    }
  }

  Lifetime _lifetime;
  std::vector<double> _ran[2] = {std::vector<double>(kTurns + 1), std::vector<double>(kTurns + 1)};
  bool _wasRunning[2] = {};
};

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

/// Ends the turn without a card in the turns `passIn`, and thinks before it plays in the others.
inline ResultSheet PlayToTheResult(Player& player, float knowledge, std::set<int> passIn = {}, Seconds thinking = {}) {
  MatchDriver driver(player);
  driver.knowledge = knowledge;
  driver.passIn = std::move(passIn);
  driver.thinking = thinking;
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
