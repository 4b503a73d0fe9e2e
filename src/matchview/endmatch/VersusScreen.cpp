/*
 * Runs the curtain as a single sequence that is built once, played forward by Close and backwards
 * by Open. _isForward records the direction and is set before either run, since the sequence's
 * first callback reads it. After closing, ShuffleAvatars changes the opponent's picture until
 * SetOpponentAvatarImage or Open cancels it. The static functions reach the node through Instance,
 * which OnCreated sets.
 */
#include "matchview/endmatch/VersusScreen.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scenes.h"

namespace marma {
namespace {

constexpr int kMatchScene = 2;
constexpr Seconds kShuffleStep = 200ms;

Tween Land(Node& letter, Vec3 place, Vec2 size, Seconds time) {
  const auto setSize = [&letter](Vec2 value) { letter.SetSize(value); };
  return Sequence(letter)
      .Append(Tween::LocalMove(letter, place).For(time).Eased(Ease::InBack))
      .Join(Tween::Value<Vec2>(letter, std::bind_front(&Node::Size, &letter), setSize, size)
                .For(time)
                .Eased(Ease::InBack));
}

}  // namespace

Weak<VersusScreen>& VersusScreen::Instance() {
  return PerRun<Weak<VersusScreen>>();
}

void VersusScreen::OnCreated() {
  Instance() = this;
  _versusSequence = BuildClosingRun().Paused();
}

void VersusScreen::OnEnabled() {
  // In the match scene it is the match's owner who opens the curtain, once both players are known.
  Scenes::Loaded().Subscribe(WhileEnabled(), [this](const SceneInfo& scene) {
    if (scene.index != kMatchScene) Open();
  });
}

// The bars take 700 ms, then the shakes, letters and frames start together; the slower letter
// needs 800 ms, so closing lasts 1.5 s.
Sequence VersusScreen::BuildClosingRun() {
  return Sequence(*this)
      .AppendCallback([this] {
        // This point comes first when closing and last when opening, so the panel appears before
        // the bars move in and goes once they are out.
        _mainPanel->SetActive(_isForward);
        if (_isForward) OnVersusCollision.Raise();
      })
      .Append(Tween::LocalMove(*_rightBar, {}).For(700ms).Eased(Ease::InCubic))
      .Join(Tween::LocalMove(*_leftBar, {}).For(700ms).Eased(Ease::InCubic))
      .Append(Tween::ShakePosition(*_rightBar, {.strength = {-25, 0, 0}}).For(500ms))
      .Join(Tween::ShakePosition(*_leftBar, {.strength = {25, 0, 0}}).For(500ms))
      .Join(Land(*_vIcon, {-71, 82, 0}, {193.535f, 163.55f}, 600ms))
      .Join(Land(*_sIcon, {41, 32, 0}, {168.5313f, 180.27f}, 800ms))
      .Join(Tween::Scale(*_leftAvatarFrame, 1).For(600ms).Eased(Ease::OutBack))
      .Join(Tween::Scale(*_rightAvatarFrame, 1).For(600ms).Eased(Ease::OutBack));
}

Task<> VersusScreen::CloseVersusScreen() {
  Log::Info("[VersusScreen] Trying to close...");
  return Instance() ? Instance()->Close() : Task<>();
}

Task<> VersusScreen::Close() {
  Log::Info("[VersusScreen] closing...");
  _statusText->SetText("");
  _isForward = true;
  co_await _versusSequence.PlayForward();
  // Open may have been called during the run; a shuffle started then would go on behind the open
  // curtain.
  if (_isForward) _shuffle = ShuffleAvatars();
}

Task<> VersusScreen::ShuffleAvatars() {
  PictureView& picture = *_opponentAvatar->Find<PictureView>();
  // Runs until cancelled, unless the list is empty, a check that also keeps the modulo from 0.
  // With 5 faces, step 7 shows index 2.
  for (qsizetype step = 0; !_avatars.isEmpty(); ++step) {
    FindingPlayer.Raise();
    picture.SetPicture(FromQt(_avatars[step % _avatars.size()]));
    co_await Delay(kShuffleStep);
  }
}

void VersusScreen::SetOpponentAvatarImage(const PerPlayer<PlayerMatchData>& players, int mainPlayerIndex) {
  if (!Instance()) return;
  FoundPlayer.Raise();
  Instance()->_shuffle.Cancel();
  // Only kept here; the frame shows it when Open runs.
  Instance()->_opponentAvatarId = players[mainPlayerIndex == 0 ? 1 : 0].avatar.fullAvatar;
}

void VersusScreen::OpenVersusScreen() {
  if (Instance()) Instance()->Open();
}

void VersusScreen::Open() {
  Log::Info("[VersusScreen] Trying to open...");
  // Does nothing unless the curtain is closed or closing, so a second call to open is harmless.
  if (!std::exchange(_isForward, false)) return;
  Log::Info("[VersusScreen] opening...");
  _statusText->SetText("");
  _shuffle.Cancel();
  // Comes after the cancel, or the shuffle could put another face over it.
  _opponentAvatar->SetAvatarSprite(_opponentAvatarId);
  OnGameLoaded.Raise();
  _versusSequence.PlayBackwards();
}

void VersusScreen::UpdateStatus(std::string_view status) {
  Log::Info("[VersusScreen][Status] {0}", status);
  if (Instance()) Instance()->_statusText->SetText(status);
}

}  // namespace marma
