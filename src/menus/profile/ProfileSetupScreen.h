#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "shell/navigation/UIContainers.h"

namespace marma {

/// One of the starter decks on offer.
class StarterDeckToggle : public Toggle {
  Q_OBJECT
  QML_ELEMENT
  /// The starter bundle's purchase id.
  SETTING(QString, deckID)
  SETTING(QString, deckInfo)

 public:
  std::string DeckId() const { return FromQt(_deckID); }
  std::string DeckInfo() const { return FromQt(_deckInfo); }
};

/// Where a new player chooses a name, an avatar and a starter deck, and is given that deck.
class ProfileSetupScreen : public UIMainScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ProfileSetupScreenBase)
  PART(ToggleGroup, avatarsToggles)
  PART(ToggleGroup, decksToggles)
  PART(PictureView, avatarBanner)
  PART(TextField, nameInputfield)
  PART(TextField, ageInputfield)
  PART(Label, errorText)
  PART(Label, deckInfoText)
  PART(Button, continueButton)

 private:
  void OnCreated() override;
  void SetUpAvatars();
  void SetUpDecks();
  void SetAvatar(const std::string& id);
  void SetDeck(const std::string& id, const std::string& info);
  void SetAge(const std::string& text);
  void SetPlayerName(std::string text);
  void CheckCompleteness();
  Task<> Continue();

  std::string _selectedAvatar;
  std::string _selectedDeck;
  std::string _selectedName;
  int _selectedAge = 0;
  bool _isContinueInProgress = false;
};

}  // namespace marma
