/*
 * Asks for country, age and gender until they have been given once, then saves them as one JSON
 * object. A change to an answer rechecks whether the continue button may be pressed.
 */
#include "menus/profile/CountryRegionScreen.h"

#include "foundation/GameServicesManager.h"
#include "menus/profile/Age.h"
#include "platform/device/Preferences.h"
#include "shell/ScreenManager.h"

namespace marma {

void CountryRegionScreen::OnCreated() {
  if (!Preferences::HasKey(kDataSavedKey)) OpenScreen();
}

void CountryRegionScreen::OpenScreen() {
  _form->SetActive(true);
  CheckCompleteness();
  BindChoice(*_flags, &PlayerData::country);
  BindChoice(*_genders, &PlayerData::gender);
  _ageInputfield->TextChanged.Subscribe(*this, [this](const std::string& text) {
    _playerData.age = ParseAge(text);
    CheckCompleteness();
  });
  _continueButton->Clicked.Subscribe(*this, [this] { Spawn(Continue()); });
}

void CountryRegionScreen::BindChoice(ToggleGroup& choices, std::string PlayerData::*answer) {
  for (Toggle* toggle : choices.Toggles()) {
    toggle->ValueChanged.Subscribe(*this, [this, toggle, answer](bool isOn) {
      // The toggle's node name is the value that gets saved; one that switches off leaves the
      // answer alone.
      if (isOn) _playerData.*answer = toggle->Name();
      CheckCompleteness();
    });
  }
}

void CountryRegionScreen::CheckCompleteness() {
  _continueButton->SetInteractable(!_playerData.country.empty() && _playerData.age != 0 && !_playerData.gender.empty());
}

Task<> CountryRegionScreen::Continue() {
  // Noted on the device before the upload, so later starts skip the form whatever the upload's
  // outcome.
  Preferences::SetInt(kDataSavedKey, 1);
  _form->SetActive(false);
  const Json answers = _playerData;
  co_await ScreenManager::LoadAsync(GameServicesManager::ForceSaveObjectData("PlayerData", answers));
}

}  // namespace marma
