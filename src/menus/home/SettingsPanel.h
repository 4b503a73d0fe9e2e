/*
 * Declares the settings panel, whose parts are set up once at start and whose copy notice is
 * hidden again at each enabling.
 */
#pragma once

#include "foundation/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "shell/navigation/UIContainers.h"

namespace marma {

/// Who the player is, and the four volumes.
class SettingsPanel : public UIPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(SettingsPanelBase)
  PART(Label, playerName)
  PART(Label, playerDiscriminator)
  PART(Label, playerID)
  PART(Label, copiedConfirmationText)
  PART(Button, copyButton)
  PART(Slider, musicHomeSlider)
  PART(Slider, musicMatchSlider)
  PART(Slider, musicCrowdSlider)
  PART(Slider, musicSfxSlider)

 private:
  void OnEnabled() override;
  void OnStarted() override;
  // Loads the stored volume into the slider before it starts to follow the slider's changes.
  void BindVolume(Slider& slider, Sounds group);
  void Copy();
};

}  // namespace marma
