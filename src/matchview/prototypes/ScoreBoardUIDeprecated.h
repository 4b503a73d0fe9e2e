#pragma once

#include <span>

#include "economy/PlayerBannerView.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Label.h"

namespace marma {

class PlayerMatchDetails;

/// The scoreboard that came before `ScoreBoardUI`: two banners slide in under the small score and catch fire.
class ScoreBoardUIDeprecated : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScoreBoardUIDeprecatedBase)
  PART(Node, mainPanel)
  PART(Node, mainAvatarPanel)
  PART(Node, oppAvatarPanel)
  PART(Node, mainScorePanel)
  PART(Node, oppScorePanel)
  PART(Node, roundImageTransform)
  PART(Node, staticScoreTransform)
  PART(Node, staticRoundTransform)
  PART(Label, roundText)
  PART(Label, playerText)
  PART(Label, oppText)
  PART(Label, roundStaticText)
  PART(Label, playerStaticText)
  PART(Label, oppStaticText)
  PART(PlayerBannerView, mainPlayerAvatar)
  PART(PlayerBannerView, opponentPlayerAvatar)
  PART(Node, flameImage)
  PART(Animator, anim)

 public:
  using Node::Node;

  /// The small score has met the turn badge.
  static Event<>& OnScoreboardColiision();

  /// While set, the closing waits.
  bool PauseCloseAnimation = false;
  /// The closing has been asked for.
  bool UpdateCompleted() const { return _updateCompleted; }
  int RoundNumber() const { return _roundNumber; }

  Task<> ShowScoreBoard();
  Task<> HideScoreBoard();

  void SetAvatars(std::span<const PlayerMatchDetails> players, int mainPlayerIndex);
  void UpdateRoundNumber(int round);
  /// Adds to one side's score, which never falls below zero.
  Task<> UpdateScore(int value, bool isMainPlayer);
  /// A negative score leaves its side as it is.
  void UpdateBaseScore(std::span<const int> scores, int mainPlayerIndex);
  Seconds GetAnimationLength(std::string_view clip) const { return _anim->Length(clip).value_or(1s); }

 private:
  void OnCreated() override;
  void SetScore(bool isMainPlayer, int score);
  void Ignite();
  Seconds Paced(Seconds duration) const { return duration / _matchSpeed; }

  int _playerScore = 0;
  int _oppScore = 0;
  int _roundNumber = 1;
  bool _updateCompleted = false;
  float _matchSpeed = 1;
};

}  // namespace marma
