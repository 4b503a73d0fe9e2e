/*
 * Flies a ball along a bent path from one point to another, one flight per MoveTrail call. Pausing
 * holds back a flight that has not started, and AwaitCompletion polls the running flag each frame.
 */
#include "matchview/animations/BallTrailController.h"

#include "platform/tween/Tween.h"

namespace marma {
namespace {

constexpr float kApexDepth = -10;

}  // namespace

void BallTrailController::SetTrailColor(bool isMainPlayer) {
  _trail->SetColors(FromQt(isMainPlayer ? _redStartColor : _blueStartColor),
                    FromQt(isMainPlayer ? _redEndColor : _blueEndColor));
}

Task<> BallTrailController::MoveTrail(int playerId, bool isMainPlayer, Vec3 startPoint, Vec3 endPoint) {
  // Set before the pause loop, so that AwaitCompletion also waits for a flight still held at its
  // start.
  _isRunning = true;
  _ball->SetPicture(_ballsSprites.at(playerId));
  while (_isPaused) co_await NextFrame();

  Vec3 apex = Lerp(startPoint, endPoint, 0.5f);
  apex.z = kApexDepth;
  SetPosition(startPoint);
  SetTrailColor(isMainPlayer);
  SetActive(true);
  BallPass.Raise();
  const Tween flight = Tween::Path(*this, {apex, endPoint}).For(500ms).Eased(Ease::Linear);
  co_await flight;
  _isRunning = false;
  SetActive(false);
}

Task<> BallTrailController::AwaitCompletion() {
  while (_isRunning) co_await NextFrame();
}

}  // namespace marma
