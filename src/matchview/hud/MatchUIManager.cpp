/*
 * Drives the interface through a turn's scoring and keeps the running totals behind it.
 * ForwardScoreAnimation stores the totals the turn starts from, UpdateScoreWithAnimation adds each
 * change to them, and BackwardAnimation hands the result to the avatars while the board closes.
 * The steps therefore depend on their order, and each one waits for its own sequence to end.
 */
#include "matchview/hud/MatchUIManager.h"

namespace marma {
namespace {

constexpr float kRoundAlpha = 0.6f;

}  // namespace

void RoundCanvas::UpdateRoundAndFadeIn(int round) {
  _roundText->SetText(std::to_string(round));
  FadeInAnimation();
}

Tween RoundCanvas::FadeInAnimation() {
  return Tween::Fade(*this, kRoundAlpha).From(0).For(1s);
}

Tween RoundCanvas::FadeOutAnimation() {
  // Starts from the opacity at which the fade-in ends, so the number does not jump when it leaves.
  return Tween::Fade(*this, 0).From(kRoundAlpha).For(1s);
}

void MatchUIManager::AssignRefs(int mainPlayerId) {
  // Any id but 0 is stored as 1, so that it can be compared with the ids in `kPlayers`.
  _mainPlayerId = mainPlayerId == 0 ? 0 : 1;
  _scoreBoardUI->AssignPlayers(mainPlayerId);
  _avatarsUI->AssignPlayers(mainPlayerId);
}

void MatchUIManager::SetAvatars(const PerPlayer<PlayerMatchData>& players) {
  for (const int id : kPlayers) {
    const Picture picture = players[id].GenerateCosmeticsSpriteData(id == _mainPlayerId).avatarFullAvatar.sprite;
    _avatarsUI->SetAvatar(picture, players[id].playerName, id);
    _scoreBoardUI->SetAvatar(picture, id);
  }
}

void MatchUIManager::UpdateRound(int round) {
  _round = round;
  _roundCanvas->UpdateRoundAndFadeIn(round);
}

Task<> MatchUIManager::ForwardScoreAnimation(ShowAndUpdateScoreRequest request, std::vector<std::string> answers) {
  _updateCompleted = false;
  _scores = request.cumulativeScore;
  const Sequence entrance(*this);
  _avatarsUI->ForwardAvatarsAnimation(entrance);
  entrance.Join(_roundCanvas->FadeOutAnimation());
  _scoreBoardUI->AddFirstForwardScoreBoardAnimations(entrance, request, answers);
  co_await entrance;
}

Task<> MatchUIManager::UpdateScoreWithAnimation(int value, int playerId) {
  // Compares what is shown, not what is stored: from 1, a change of -3 stores -2 and shows 0, and
  // a following +1 stores -1, still shows 0 and so plays nothing.
  const int before = ShownScore(playerId);
  _scores[playerId] += value;
  if (ShownScore(playerId) != before) co_await _scoreBoardUI->UpdateScore(ShownScore(playerId), playerId);
}

Task<> MatchUIManager::ContinueForwardScoreAnimation() {
  const Sequence collision(*this);
  _scoreBoardUI->AddSecondForwardScoreBoardAnimations(collision);
  co_await collision;
}

Task<> MatchUIManager::BackwardAnimation() {
  // Set before the wait, so `UpdateCompleted` is already true while the pause holds the board
  // open.
  _updateCompleted = true;
  while (_pauseCloseAnimation) co_await NextFrame();

  _avatarsUI->UpdateScores({ShownScore(0), ShownScore(1)});
  const Sequence exit(*this);
  _scoreBoardUI->AddBackwardSCoreBoardAnimations(exit);
  _avatarsUI->BackwardAvatarsAnimation(exit);
  co_await exit;
}

void MatchUIManager::EndMatch(const Sequence& sequence) {
  Tween::KillAll(*this);
  _avatarsUI->ForwardAvatarsAnimation(sequence);
}

}  // namespace marma
