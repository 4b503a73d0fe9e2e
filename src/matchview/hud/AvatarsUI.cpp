/*
 * Shows both players' avatars and moves them off and back as steps added to a sequence that the
 * caller passes in.
 */
#include "matchview/hud/AvatarsUI.h"

namespace marma {

void MatchAvatar::Init(const Picture& picture, std::string_view playerName) {
  _avatarImage->SetPicture(picture);
  _playerName->SetText(playerName);
}

Tween MatchAvatar::Slide(bool isLeaving) {
  constexpr float kDistance = 250;
  // The direction's value is its sign: Left gives -250 and Right 250, while the way back ends at 0
  // for both.
  return Tween::LocalMoveX(*this, isLeaving ? static_cast<int>(_animationDirection) * kDistance : 0).For(500ms);
}

void AvatarsUI::SetAvatar(const Picture& picture, std::string_view playerName, int playerId) {
  Avatar(playerId).Init(picture, playerName);
}

void AvatarsUI::UpdateScores(PerPlayer<int> scores) {
  for (const int player : kPlayers) Avatar(player).PlayerScore().SetText(std::to_string(scores[player]));
}

void AvatarsUI::ForwardAvatarsAnimation(const Sequence& sequence) {
  // Emotes go off before the first slide, and on the way back they come on only after both slides
  // have finished.
  sequence.AppendCallback([this] { _emotesController->EnableEmotes(false); })
      .Append(Avatar(0).Slide(true))
      .Join(Avatar(1).Slide(true));
}

void AvatarsUI::BackwardAvatarsAnimation(const Sequence& sequence) {
  sequence.Append(Avatar(0).Slide(false)).Join(Avatar(1).Slide(false)).AppendCallback([this] {
    _emotesController->EnableEmotes(true);
  });
}

void AvatarsUI::AnimateAvatars(const Sequence& sequence, bool isForward) {
  isForward ? ForwardAvatarsAnimation(sequence) : BackwardAvatarsAnimation(sequence);
}

}  // namespace marma
