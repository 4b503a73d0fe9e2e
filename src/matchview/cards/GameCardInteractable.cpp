/*
 * Turns the touches on a board card into a press, a drag or a drop, and reports them through
 * static events. Press stores the card's pose and the time; Drag decides once whether the gesture
 * has become a drag; Release or Cancel ends it according to that decision. The stored pose is
 * where a card returns when it is not dropped on the field.
 */
#include "matchview/cards/GameCardInteractable.h"

#include "matchview/MatchWorldView.h"
#include "matchview/animations/MatchAnimations.h"
#include "matchview/cards/ControlsManager.h"
#include "matchview/cards/GameActionCardBehaviour.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tween.h"

namespace marma {
namespace {

constexpr float kDropZone = 5;
constexpr float kCarriedDepth = -0.5f;
constexpr float kAngleTolerance = 0.01f;

}  // namespace

void GameCardInteractable::OnCreated() {
  Touch().Pressed.Subscribe(*this, &GameCardInteractable::Press);
  Touch().Dragged.Subscribe(*this, &GameCardInteractable::Drag);
  Touch().Released.Subscribe(*this, &GameCardInteractable::Release);
  Touch().Cancelled.Subscribe(*this, &GameCardInteractable::Cancel);
}

GameActionCardBehaviour& GameCardInteractable::Card() const {
  return *FindInParents<GameActionCardBehaviour>();
}

// A card part-way through a flip is not face up, so Release does not report it as pressed.
bool GameCardInteractable::FaceUp() const {
  return std::abs(DeltaAngle(0, Card().Rotation().y)) < kAngleTolerance;
}

void GameCardInteractable::Press() {
  // A card caught on its way to the hand must go back to its place there, not to where it was caught.
  if (EnableDrag) Tween::CompleteAll(Card());
  _initialPos = Card().Position();
  _initialRotation = Card().Rotation();
  _startTime = Clock::Now();
  _doDrag = false;
}

void GameCardInteractable::Drag() {
  if (!EnableDrag) return;
  GameActionCardBehaviour& card = Card();
  // Uses the card's present depth, so following the finger keeps the height that the MoveZ tween
  // has reached.
  const Vec3 target = Camera::Main()->ScreenToPlane(ControlsManager::TouchAction(), card.Position().z);
  if (!_doDrag) {
    const Vec3 way = target - _initialPos;
    // Compares squares, which needs no root: 3 units away gives 9 and stays a press, 3.5 gives
    // 12.25 and becomes a drag.
    const bool isFar = Dot(way, way) > ControlsManager::PressThreshold;
    const bool isLong = Clock::Now() - _startTime > ControlsManager::PressThresholdTime;
    if (!isFar && !isLong) return;

    _doDrag = true;
    OnCardDraged.Raise();
    Tween::Rotate(card, {}).For(300ms);
    Tween::MoveZ(card, kCarriedDepth).For(200ms);
  }
  card.SetPosition(target);
}

void GameCardInteractable::Release() {
  GameActionCardBehaviour& card = Card();
  if (!_doDrag) {
    if (EnablePressing && card.HasRecord() && FaceUp() && !Pointer::Current().IsOverInterface()) {
      OnCardPressed.Raise(card.CardID());
    }
  } else if (MatchWorldView::CheckIsInField(card.Position(), kDropZone, kDropZone)) {
    PlayerCardChoice.Raise(card);
  } else {
    // Dropped outside the field, the card goes back to the pose stored by Press.
    MatchAnimations::AnimateToPosAndRot(card, _initialPos, _initialRotation);
  }
  OnCardReleased.Raise();
}

void GameCardInteractable::Cancel() {
  // Without a drag the card has not followed the finger, so there is nothing to put back.
  if (!_doDrag) return;
  MatchAnimations::AnimateToPosAndRot(Card(), _initialPos, _initialRotation);
  OnCardReleased.Raise();
}

}  // namespace marma
