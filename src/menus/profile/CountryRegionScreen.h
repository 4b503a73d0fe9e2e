#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

namespace marma {

/// Covers the home scene, once on each device, to ask for the player's country, gender and age.
class CountryRegionScreen : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CountryRegionScreenBase)
  PART(Node, form)
  /// A toggle's name is the answer that it stands for.
  PART(ToggleGroup, flags)
  PART(ToggleGroup, genders)
  PART(TextField, ageInputfield)
  PART(Button, continueButton)

 public:
  /// The preference that is set once the questions have been answered.
  static constexpr auto kDataSavedKey = "DataSaved";

 private:
  struct PlayerData {
    std::string country;
    int age = 0;
    std::string gender;

    void Fields(JsonFields& field) {
      field("Country", country);
      field("Age", age);
      field("Gender", gender);
    }
  };

  void OnCreated() override;
  void OpenScreen();
  void BindChoice(ToggleGroup& choices, std::string PlayerData::*answer);
  void CheckCompleteness();
  Task<> Continue();

  PlayerData _playerData;
};

}  // namespace marma
