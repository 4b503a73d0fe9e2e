#pragma once

#include <span>

#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "rules/MatchMessages.h"

namespace marma {

/// One player's half of the scoreboard: the score, and what they answered how fast.
class ScoreBoardAvatar : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScoreBoardAvatarBase)
  PART(Node, containerTransform)
  PART(PictureView, avatarImage)
  PART(PictureView, rightOrWrongImage)
  PART(Label, scoreText)
  PART(Label, answerText)
  PART(Label, answerTimeText)

 public:
  Node& ContainerTransform() const { return *_containerTransform; }
  Label& ScoreText() const { return *_scoreText; }
  /// Where the container waits, off the screen.
  Vec3 StartPos() const { return _startPos; }

  void Init(const Picture& picture) { _avatarImage->SetPicture(picture); }
  void RoundUpdate(int score, float answerTime, std::string_view answer, const Picture& mark);
  void AnimateInAvatar();
  void ResetPos() { _containerTransform->SetLocalPosition(_startPos); }

 private:
  void OnCreated() override { _startPos = _containerTransform->LocalPosition(); }

  Vec3 _startPos;
};

/// Closes a turn: the two halves slide in clear of the field, take the goals, and slam together.
class ScoreBoardUI : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScoreBoardUIBase)
  /// The local player's, then the opponent's.
  PARTS(ScoreBoardAvatar, defaultScoreBoards)
  PART(Label, reasonText)
  /// Right, then wrong.
  SETTING(QStringList, answerStatusSprites)

 public:
  // Sound cues: the halves slide in, and drop.
  static inline Event<> ScoreboardColiision_Part1;
  static inline Event<> ScoreboardColiision_Part2;

  ScoreBoardAvatar& Board(int playerId) const { return *_defaultScoreBoards[playerId == _mainPlayerId ? 0 : 1]; }

  void AssignPlayers(int mainPlayerId) { _mainPlayerId = mainPlayerId == 0 ? 0 : 1; }
  void SetAvatar(const Picture& picture, int playerId) { Board(playerId).Init(picture); }
  /// Says in words why a score is about to change.
  void Explain(const ViewScoreEffect& effect);
  Tween UpdateScore(int score, int affectedPlayerIndex);

  void AddFirstForwardScoreBoardAnimations(const Sequence& sequence, const ShowAndUpdateScoreRequest& request,
                                           std::span<const std::string> answers);
  void AddSecondForwardScoreBoardAnimations(const Sequence& sequence);
  void AddBackwardSCoreBoardAnimations(const Sequence& sequence);

 private:
  std::string_view Outcome(const ShowAndUpdateScoreRequest& request) const;

  int _mainPlayerId = 0;
};

}  // namespace marma
