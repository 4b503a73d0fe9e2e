/*
 * Flies the camera to the cheering crowd and back when a camera animation is asked for. The steps
 * are awaited one after another, so the UI is gone before the flight starts and returns only when
 * the camera is back.
 */
#include "matchview/endmatch/CameraTweening.h"

#include "foundation/Actions.h"

namespace marma {

void CameraTweening::OnEnabled() {
  Actions::OnCameraAnimation.Subscribe(WhileEnabled(), [this] { return StartGoalAnimation(); });
}

Task<> CameraTweening::StartGoalAnimation() {
  co_await Actions::TriggerRemoveUIAnimation();
  co_await FlyToCrowd(400ms, 15);
  co_await Reverse();
}

Task<> CameraTweening::Reverse() {
  co_await FlyBack(1s, -12.88f);
  co_await Actions::TriggerRestoreUIAnimation();
}

Sequence CameraTweening::FlyToCrowd(Seconds cheerStart, int cheers) {
  Camera& camera = *_camera;
  const Vec3 start = camera.Position();
  return Sequence(*this)
      .Append(Tween::LocalMove(camera, {start.x, start.y, -14.75f}).For(400ms).Eased(Ease::InOutCubic))
      .Append(Tween::LocalMove(camera, {start.x, -1, 9.42f}).For(900ms).Eased(Ease::InOutQuad))
      .Insert(cheerStart, Tween::Scale(*_fans1, 1.05f).From(1).For(500ms).Loops(cheers, Loop::BackAndForth))
      .Insert(cheerStart, Tween::Scale(*_fans2, 0.95f).From(1).For(500ms).Loops(cheers, Loop::BackAndForth))
      .Insert(900ms, Tween::LocalRotate(camera, {-104, 0, 0}).For(400ms).Eased(Ease::InOutQuad))
      .Insert(900ms, Zoom(102.3f).For(500ms))
      .Insert(1.2s, Tween::LocalMove(camera, {start.x, 1.73f, 9}).For(1s).Eased(Ease::InOutQuad));
}

Sequence CameraTweening::FlyBack(Seconds delay, float depth) {
  Camera& camera = *_camera;
  // The delay comes first, and then move, turn and zoom set off together, with the move taking
  // longest.
  return Sequence(*this)
      .AppendInterval(delay)
      .Append(Tween::LocalMove(camera, {camera.Position().x, 0, depth}).For(700ms).Eased(Ease::InOutQuad))
      .Join(Tween::LocalRotate(camera, {}).For(400ms).Eased(Ease::InOutQuad))
      .Join(Zoom(41.3f).For(400ms));
}

Tweener<float> CameraTweening::Zoom(float fieldOfView) {
  return Tween::Property(*_camera, &Camera::FieldOfView, &Camera::SetFieldOfView, fieldOfView);
}

}  // namespace marma
