#pragma once

#include "platform/ui/Button.h"

namespace marma {

/// The match's menu. It pauses nothing, since the opponent plays on.
class PauseScreen : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PauseScreenBase)
  PART(Button, openButton)
  PART(Button, surrenderButton)
  PART(Button, continueButton)
  PART(Button, soundButton)
  SETTING(QString, soundOn)
  SETTING(QString, soundOff)

 public:
  /// Whether the match's music and crowd should play.
  static inline Event<bool> OnToggleSound;
  /// For the match's owner, who asks whether the player means it.
  static inline Event<> SurrenderRequested;

  /// Closes the screen, and takes its button away.
  void ServerMatchManagerOnOnGameEnded();

 private:
  void OnCreated() override;
  void OnStarted() override { ToggleSound(); }
  void ToggleSound();
  void SetAudioSprite(bool enable) { _soundButton->SetIcon(FromQt(enable ? _soundOn : _soundOff)); }

  bool _currentAudioState = false;
};

}  // namespace marma
