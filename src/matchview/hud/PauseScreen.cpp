/*
 * Wires the menu's buttons and keeps the sound switch, which begins as false and is flipped once
 * on start, so that the icon and the listeners both start out with the sound on.
 */
#include "matchview/hud/PauseScreen.h"

namespace marma {

void PauseScreen::OnCreated() {
  _openButton->Clicked.Subscribe(*this, [this] { SetActive(true); });
  _continueButton->Clicked.Subscribe(*this, [this] { SetActive(false); });
  _surrenderButton->Clicked.Subscribe(*this, [] { SurrenderRequested.Raise(); });
  _soundButton->Clicked.Subscribe(*this, &PauseScreen::ToggleSound);
}

void PauseScreen::ToggleSound() {
  _currentAudioState = !_currentAudioState;
  SetAudioSprite(_currentAudioState);
  OnToggleSound.Raise(_currentAudioState);
}

void PauseScreen::ServerMatchManagerOnOnGameEnded() {
  SetActive(false);
  _openButton->SetActive(false);
}

}  // namespace marma
