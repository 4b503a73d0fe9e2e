#pragma once

#include "matchview/hud/EmotesController.h"
#include "platform/ui/Label.h"
#include "rules/PerPlayer.h"

namespace marma {

/// One player's picture, name and score beside the pitch.
class MatchAvatar : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(MatchAvatarBase)
  PART(PictureView, avatarImage)
  PART(Label, playerName)
  PART(Label, playerScore)
  Q_PROPERTY(eAnimationDirection animationDirection MEMBER _animationDirection NOTIFY directionChanged)

 public:
  enum class eAnimationDirection { Left = -1, Right = 1 };
  Q_ENUM(eAnimationDirection)

  void Init(const Picture& picture, std::string_view playerName);
  Label& PlayerScore() const { return *_playerScore; }
  /// Off its side of the screen, or back.
  Tween Slide(bool isLeaving);

 signals:
  void directionChanged();

 private:
  eAnimationDirection _animationDirection = eAnimationDirection::Left;
};

/// Both players' avatars and the emote wheel, which make way for the scoreboard.
class AvatarsUI : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AvatarsUIBase)
  /// The local player's, then the opponent's.
  PARTS(MatchAvatar, defaultAvatars)
  PART(EmotesController, emotesController)

 public:
  EmotesController& Controller() const { return *_emotesController; }
  MatchAvatar& Avatar(int playerId) const { return *_defaultAvatars[playerId == _mainPlayerId ? 0 : 1]; }

  void AssignPlayers(int mainPlayerId) { _mainPlayerId = mainPlayerId == 0 ? 0 : 1; }
  void SetAvatar(const Picture& picture, std::string_view playerName, int playerId);
  void UpdateScores(PerPlayer<int> scores);

  void ForwardAvatarsAnimation(const Sequence& sequence);
  void BackwardAvatarsAnimation(const Sequence& sequence);
  void AnimateAvatars(const Sequence& sequence, bool isForward);

 private:
  int _mainPlayerId = 0;
};

}  // namespace marma
