/*
 * Maps a player index or an item of the match to a place in the scene. AssignPlayers fixes which
 * board belongs to which index, and the position lookup and the closing animation both go through
 * that table.
 */
#include "matchview/WorldViewRefs.h"

#include "platform/scene/Camera.h"

namespace marma {
namespace {

constexpr Vec3 kOwnChoices{0, -3.5f, -5};
constexpr Vec3 kOpponentChoices{0, 3.5f, -5};

}  // namespace

void WorldViewRefs::AssignPlayers(int mainPlayerId) {
  _players = {_mainPlayerRefs, _oppPlayerRefs};
  // With local index 1, _players[1] becomes the near board and _players[0] the far one.
  if (mainPlayerId != 0) std::swap(_players[0], _players[1]);
  _matchUIManager->AssignRefs(mainPlayerId);
}

Vec3 WorldViewRefs::GetPlayerItem(bool isMainPlayer, PlayerMatchItem item) const {
  const PlayerWorldViewRefs& board = *_players.at(item.playerId);
  switch (item.item) {
    case eMatchItems::Deck: return board.DeckPosition();
    // The middle control point of the hand's curve.
    case eMatchItems::Hand: return board.HandControlPoints()[1];
    case eMatchItems::Field: return board.GetFieldPosition(kPlayedSlot);
    case eMatchItems::Choices: return isMainPlayer ? kOwnChoices : kOpponentChoices;
    case eMatchItems::ScoreBoard:
      return Camera::Main()->ScreenToPlane(
          _matchUIManager->GetScoreBoardUI().Board(item.playerId).ScoreText().Position().XY());
    default: throw std::out_of_range("item");
  }
}

Task<> WorldViewRefs::AnimateEndMatch() {
  const Sequence leaving(*this);
  _matchUIManager->EndMatch(leaving);
  for (PlayerWorldViewRefs* board : _players) {
    board->FieldController().FadeOutFields(leaving);
    // These offsets are the reverse of those in MatchAnimations::AnimateDeckGraveYard, so together
    // they cancel out.
    leaving.Join(Tween::MoveX(*board->Deck().Parent(), MatchAnimations::kOffStage).Relative().For(500ms))
        .Join(Tween::MoveX(board->GraveYardTransform(), -MatchAnimations::kOffStage).Relative().For(500ms));
  }
  co_await leaving;
}

}  // namespace marma
