/*
 * Fills the panel with the signed-in player's name and id once at start, and ties four sliders to
 * the volumes of four sound groups. A slider's value goes to the mixer and to the stored
 * preferences together, under the same key it is read from.
 */
#include "menus/home/SettingsPanel.h"

#include "menus/home/PlayerTag.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"

namespace marma {

void SettingsPanel::OnEnabled() {
  // Copy fades this text in and nothing fades it out, so it is cleared when the panel is next
  // enabled.
  _copiedConfirmationText->SetAlpha(0);
}

void SettingsPanel::OnStarted() {
  const PlayerTag tag = PlayerTag::SignedIn();
  _playerName->SetText(tag.name);
  _playerDiscriminator->SetText(tag.discriminator);
  _playerID->SetText("Player ID: " + Services::Get().authentication.PlayerId());
  _copyButton->Clicked.Subscribe(*this, &SettingsPanel::Copy);

  BindVolume(*_musicHomeSlider, Sounds::Sound_Home_Music);
  BindVolume(*_musicMatchSlider, Sounds::Sound_Match_Music);
  BindVolume(*_musicCrowdSlider, Sounds::Sound_Match_Crowd);
  BindVolume(*_musicSfxSlider, Sounds::Sound_Effects);
}

void SettingsPanel::BindVolume(Slider& slider, Sounds group) {
  // The sound manager is asked first: it is what gives a fresh install its volumes.
  SoundManager& sound = SoundManager::Instance();
  const auto apply = [&sound, group](float volume) {
    sound.AdjustMixerVolume(group, volume);
    Preferences::SetFloat(SoundManager::VolumeKey(group), volume);
  };
  slider.SetValue(Preferences::GetFloat(SoundManager::VolumeKey(group)));
  // Applied by hand once, since the handler is subscribed only afterwards and would miss the
  // stored value.
  apply(slider.Value());
  slider.ValueChanged.Subscribe(*this, apply);
}

void SettingsPanel::Copy() {
  Device::Get().CopyToClipboard(_playerID->Text());
  Tween::Fade(*_copiedConfirmationText, 1).From(0).For(100ms).Eased(Ease::Linear);
}

}  // namespace marma
