/*
 * Opens and closes a scoreboard of two banners, and keeps the scores and the turn number it shows.
 * Opening moves the parts by relative distances and closing moves them back in reverse order, so
 * the two must alternate and each must run to its end; opening twice would shift the parts twice.
 * Score changes reach the large labels at once, but the small ones only when the board closes.
 */
#include "matchview/prototypes/ScoreBoardUIDeprecated.h"

#include "foundation/MasterManagerSO.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"
#include "rules/MatchMessages.h"

namespace marma {
namespace {

// Opening and closing use the same distances with opposite signs: the round part goes 150 one way
// and 150 back, and ends where it began.
constexpr float kStaticTravel = 150;
constexpr float kBannerTravel = 500;
constexpr float kRoundRise = 100;

struct ScoreBoardEvents {
  Event<> collision;
};

}  // namespace

Event<>& ScoreBoardUIDeprecated::OnScoreboardColiision() {
  return PerRun<ScoreBoardEvents>().collision;
}

void ScoreBoardUIDeprecated::OnCreated() {
  // Read once, on creation. Durations are divided by it, so it must not be 0; at 2, a step of 700
  // ms takes 350.
  _matchSpeed = MasterManagerSO::matchAnimationSettingsSO().matchSpeed;
}

Task<> ScoreBoardUIDeprecated::ShowScoreBoard() {
  _mainPanel->SetActive(true);
  _updateCompleted = false;

  const Seconds slow = Paced(700ms);
  const Seconds quick = Paced(500ms);
  const Shake jolt{.strength = {10, 10, 0}};
  // Append waits for what came before, while Join runs beside it. At speed 1 the collision is
  // raised after 1.4 s and the whole opening takes 4.3 s. The shake alone ignores the speed, so at
  // speed 2 it is 2.4 s, not half.
  co_await Sequence(*this)
      .Append(Tween::LocalMoveX(*_staticRoundTransform, -kStaticTravel).Relative().For(slow))
      .Append(Tween::LocalMoveX(*_staticScoreTransform, kStaticTravel).Relative().For(slow))
      .AppendCallback([] { OnScoreboardColiision().Raise(); })
      .Append(Tween::LocalMoveX(*_mainAvatarPanel, -kBannerTravel).Relative().For(slow))
      .Join(Tween::LocalMoveX(*_oppAvatarPanel, kBannerTravel).Relative().For(slow))
      .Append(Tween::ScaleX(*_mainScorePanel, 1).From(0).For(quick).Eased(Ease::InExpo))
      .Join(Tween::ScaleX(*_oppScorePanel, 1).From(0).For(quick).Eased(Ease::InExpo))
      .AppendCallback([this] { Ignite(); })
      .Append(Tween::ShakePosition(*_mainPanel, jolt).For(500ms))
      .AppendCallback([this] { _roundImageTransform->SetActive(true); })
      .Append(Tween::LocalMoveY(*_roundImageTransform, kRoundRise).Relative().For(quick))
      .Append(Tween::Fade(*_playerText, 1).From(0).For(slow))
      .Join(Tween::Fade(*_oppText, 1).From(0).For(slow));
}

Task<> ScoreBoardUIDeprecated::HideScoreBoard() {
  // Set ahead of the wait, so a caller can see that the closing was asked for while
  // `PauseCloseAnimation` still holds it.
  _updateCompleted = true;
  while (PauseCloseAnimation) co_await NextFrame();

  // The small labels catch up before the closing starts, so they are already right when the
  // banners have gone.
  _roundStaticText->SetText(std::to_string(_roundNumber));
  _playerStaticText->SetText(std::to_string(_playerScore));
  _oppStaticText->SetText(std::to_string(_oppScore));

  const Seconds slow = Paced(700ms);
  const Seconds quick = Paced(500ms);
  // Undoes the opening from its last step to its first, without the shake, in 3.8 s at speed 1.
  co_await Sequence(*this)
      .Append(Tween::Fade(*_playerText, 0).From(1).For(slow))
      .Join(Tween::Fade(*_oppText, 0).From(1).For(slow))
      .Append(Tween::LocalMoveY(*_roundImageTransform, -kRoundRise).Relative().For(quick))
      .AppendCallback([this] { _roundImageTransform->SetActive(false); })
      .Append(Tween::ScaleX(*_mainScorePanel, 0).From(1).For(quick).Eased(Ease::OutExpo))
      .Join(Tween::ScaleX(*_oppScorePanel, 0).From(1).For(quick).Eased(Ease::OutExpo))
      .Append(Tween::LocalMoveX(*_mainAvatarPanel, kBannerTravel).Relative().For(slow))
      .Join(Tween::LocalMoveX(*_oppAvatarPanel, -kBannerTravel).Relative().For(slow))
      .Append(Tween::LocalMoveX(*_staticRoundTransform, kStaticTravel).Relative().For(slow))
      .Append(Tween::LocalMoveX(*_staticScoreTransform, -kStaticTravel).Relative().For(slow));

  _roundText->SetText(std::to_string(_roundNumber));
  // Only after the sequence has been awaited, or the panel would vanish in the middle of its
  // closing.
  _mainPanel->SetActive(false);
}

void ScoreBoardUIDeprecated::Ignite() {
  _flameImage->SetActive(true);
  _anim->Play("Flame_Animation");
}

void ScoreBoardUIDeprecated::SetAvatars(std::span<const PlayerMatchDetails> players, int mainPlayerIndex) {
  // With fewer than two players the avatars stay as they are. Any index but 0 makes the second
  // player the main one.
  if (players.size() < 2) return;
  const bool isFirst = mainPlayerIndex == 0;
  _mainPlayerAvatar->SetAvatarSprite(players[isFirst ? 0 : 1].AvatarId());
  _opponentPlayerAvatar->SetAvatarSprite(players[isFirst ? 1 : 0].AvatarId());
}

void ScoreBoardUIDeprecated::UpdateRoundNumber(int round) {
  _roundNumber = round;
  _roundText->SetText(std::to_string(round));
  _roundStaticText->SetText(std::to_string(round));
}

Task<> ScoreBoardUIDeprecated::UpdateScore(int value, bool isMainPlayer) {
  const int score = isMainPlayer ? _playerScore : _oppScore;
  // At zero a further loss changes nothing, so it plays nothing. A score of 1 with a value of -3
  // does go on, and is animated down to 0.
  if (score <= 0 && value <= 0) co_return;
  SetScore(isMainPlayer, std::max(0, score + value));
  Label& text = isMainPlayer ? *_playerText : *_oppText;
  co_await Tween::Scale(text, 1).From(0).For(Paced(1500ms)).Eased(Ease::OutBack);
}

void ScoreBoardUIDeprecated::UpdateBaseScore(std::span<const int> scores, int mainPlayerIndex) {
  for (int i = 0; i < std::ssize(scores); ++i) {
    // Sets the scores without a tween. Every index but the main player's writes the opponent's
    // score, so in a longer list the last one that is not negative stays.
    if (scores[i] >= 0) SetScore(i == mainPlayerIndex, scores[i]);
  }
}

// Stores and shows the score as given; keeping it from going below zero is left to the callers,
// and both do so.
void ScoreBoardUIDeprecated::SetScore(bool isMainPlayer, int score) {
  (isMainPlayer ? _playerScore : _oppScore) = score;
  (isMainPlayer ? _playerText : _oppText)->SetText(std::to_string(score));
}

}  // namespace marma
