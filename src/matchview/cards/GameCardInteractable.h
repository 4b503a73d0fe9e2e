#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/Collider.h"

namespace marma {

class GameActionCardBehaviour;

/// The touch target of a board card. It tells a press from a drag, and carries the card under the finger.
class GameCardInteractable : public Collider {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// A card was dropped on the own field.
  static inline Event<GameActionCardBehaviour&> PlayerCardChoice;
  static inline Event<> OnCardDraged;
  /// After every press and every drag.
  static inline Event<> OnCardReleased;
  /// With the card's id.
  static inline Event<int> OnCardPressed;

  using Collider::Collider;

  bool EnablePressing = true;
  bool EnableDrag = false;

  bool FaceUp() const;

 private:
  void OnCreated() override;
  GameActionCardBehaviour& Card() const;

  void Press();
  void Drag();
  void Release();
  void Cancel();

  Vec3 _initialPos;
  Vec3 _initialRotation;
  Seconds _startTime{};
  bool _doDrag = false;
};

}  // namespace marma
