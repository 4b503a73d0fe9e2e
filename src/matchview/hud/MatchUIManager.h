#pragma once

#include "matchview/choices/EndTurnButton.h"
#include "matchview/hud/AvatarsUI.h"
#include "matchview/hud/ScoreBoardUI.h"

namespace marma {

/// The number of the turn, which fades in as the turn begins.
class RoundCanvas : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Label, roundText)

 public:
  void UpdateRoundAndFadeIn(int round);
  Tween FadeInAnimation();
  Tween FadeOutAnimation();
};

/// The interface over the pitch: avatars, turn number, end-turn button and scoreboard.
class MatchUIManager : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(MatchUIManagerBase)
  PART(ScoreBoardUI, scoreBoardUI)
  PART(AvatarsUI, avatarsUI)
  PART(RoundCanvas, roundCanvas)
  PART(EndTurnButton, endTurnButton)

 public:
  ScoreBoardUI& GetScoreBoardUI() const { return *_scoreBoardUI; }
  AvatarsUI& GetAvatarsUI() const { return *_avatarsUI; }
  EndTurnButton& GetEndTurnButton() const { return *_endTurnButton; }

  /// The turn number last shown.
  int Round() const { return _round; }
  /// Whether this turn's scoring has been shown to its end.
  bool UpdateCompleted() const { return _updateCompleted; }
  /// Holds the scoreboard open, for the tutorial to explain it.
  void SetPauseCloseAnimation(bool pause) { _pauseCloseAnimation = pause; }

  void AssignRefs(int mainPlayerId);
  void SetAvatars(const PerPlayer<PlayerMatchData>& players);
  void UpdateRound(int round);
  void SetButtonActive(bool isEnabled) { _endTurnButton->SetShown(isEnabled); }

  // A turn's scoring, in this order.
  Task<> ForwardScoreAnimation(ShowAndUpdateScoreRequest request, std::vector<std::string> answers);
  Task<> UpdateScoreWithAnimation(int value, int playerId);
  Task<> ContinueForwardScoreAnimation();
  Task<> BackwardAnimation();

  /// Adds the avatars' leaving to the board's closing sequence. It stops a scoreboard in mid-move.
  void EndMatch(const Sequence& sequence);

 private:
  int ShownScore(int playerId) const { return std::max(0, _scores[playerId]); }

  /// May dip below 0 within a turn: like the host, the screen floors only the turn's sum.
  PerPlayer<int> _scores{};
  int _mainPlayerId = 0;
  int _round = 0;
  bool _updateCompleted = false;
  bool _pauseCloseAnimation = false;
};

}  // namespace marma
