#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace marma {

/// Lets the player pass without playing a card. It slides in only for a request that may be skipped.
class EndTurnButton : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(EndTurnButtonBase)
  PART(Button, endPlayingPhaseButton)

 public:
  Event<> EndingPlayingPhase;

  /// Whether it may show.
  bool Enabled() const { return _isSkippable; }
  void SetEnabled(bool enabled) { _isSkippable = enabled; }
  /// Slides in after a moment, or out at once.
  void SetShown(bool shown);

  void ActivateDebug() { SetShown(true); }
  void DeactivateDebug() { SetShown(false); }

 private:
  void OnCreated() override;
  Task<> Show();
  void EndPlayingPhase();

  Tween _buttonTween;
  Task<> _pendingShow;
  bool _isSkippable = false;
};

}  // namespace marma
