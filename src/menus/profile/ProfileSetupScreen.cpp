/*
 * Collects an avatar, a starter deck, a name and an age, and turns them into a profile through the
 * game's services. Each input has a setter that stores one answer and then calls
 * CheckCompleteness, where an empty string or a zero age means "not answered yet" and keeps the
 * continue button disabled. Continue sends the answers through a chain of awaited calls, moves on
 * to the play screen if all succeed, and shows a message or a popup if one throws.
 */
#include "menus/profile/ProfileSetupScreen.h"

#include <algorithm>

#include "economy/CosmeticPortrait.h"
#include "economy/EconomyManager.h"
#include "economy/Utils.h"
#include "foundation/CloudCodeManager.h"
#include "foundation/GameServicesManager.h"
#include "menus/profile/Age.h"
#include "platform/services/AuthenticationRecords.h"
#include "platform/services/ServiceError.h"
#include "platform/services/Services.h"
#include "shell/NameInputValidator.h"
#include "shell/ScreenManager.h"
#include "shell/navigation/UIManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {

void ProfileSetupScreen::OnCreated() {
  _ageInputfield->TextChanged.Subscribe(*this, &ProfileSetupScreen::SetAge);
  _nameInputfield->TextChanged.Subscribe(*this, &ProfileSetupScreen::SetPlayerName);
  _continueButton->Clicked.Subscribe(*this, [this] { Spawn(Continue()); });
  SetUpAvatars();
  SetUpDecks();
  CheckCompleteness();
}

// Toggles and default avatars are paired by index. With 6 toggles and 4 avatars, toggles 4 and 5
// are hidden and get neither picture nor handler.
void ProfileSetupScreen::SetUpAvatars() {
  const std::vector<std::string>& avatars = DefaultItems().at(eItemType::AVATAR_FULLAVATAR);
  const std::vector<Toggle*> toggles = _avatarsToggles->Toggles();
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    toggles[i]->SetActive(i < avatars.size());
    if (i >= avatars.size()) continue;
    toggles[i]->Find<PictureView>("Portrait")->SetPicture(CosmeticPortrait(avatars[i], eItemType::AVATAR_FULLAVATAR));
    toggles[i]->ValueChanged.Subscribe(*this, [this, id = avatars[i]](bool) { SetAvatar(id); });
  }
}

void ProfileSetupScreen::SetUpDecks() {
  for (StarterDeckToggle* deck : _decksToggles->FindAll<StarterDeckToggle>()) {
    // Switching a deck off clears both id and text. When the player moves between decks, the old
    // deck's "off" has to arrive before the new one's "on", or it would wipe the new choice.
    deck->ValueChanged.Subscribe(
        *this, [this, deck](bool isOn) { isOn ? SetDeck(deck->DeckId(), deck->DeckInfo()) : SetDeck({}, {}); });
  }
}

void ProfileSetupScreen::SetAvatar(const std::string& id) {
  _selectedAvatar = id;
  _avatarBanner->SetPicture(CosmeticPortrait(id, eItemType::AVATAR_FULLAVATAR));
  _avatarBanner->SetActive(true);
  CheckCompleteness();
}

void ProfileSetupScreen::SetDeck(const std::string& id, const std::string& info) {
  _selectedDeck = id;
  _deckInfoText->SetText(info);
  CheckCompleteness();
}

void ProfileSetupScreen::SetAge(const std::string& text) {
  _selectedAge = ParseAge(text);
  CheckCompleteness();
}

void ProfileSetupScreen::SetPlayerName(std::string text) {
  // A text of spaces alone ends up empty: find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // everything is erased. "Ali Baba " loses its last space here and becomes "Ali_Baba" below.
  if (text.ends_with(' ')) text.erase(text.find_last_not_of(" \t\r\n") + 1);
  std::ranges::replace(text, ' ', '_');
  NameInputValidator validator;
  // A refused name is stored as empty, so the button stays disabled while the error text tells
  // why.
  _selectedName = validator.ValidateNameInput(text) ? text : "";
  _errorText->SetText(validator.errorText);
  CheckCompleteness();
}

void ProfileSetupScreen::CheckCompleteness() {
  _continueButton->SetInteractable(!_selectedAvatar.empty() && !_selectedDeck.empty() && !_selectedName.empty() &&
                                   _selectedAge != 0);
}

Task<> ProfileSetupScreen::Continue() {
  // The exchange sets the flag and reads its old value in one step, so a second click during an
  // await returns at once.
  if (std::exchange(_isContinueInProgress, true)) co_return;
  try {
    // The name comes first: once the bundle is claimed, this screen never comes back to ask for it.
    co_await ScreenManager::LoadAsync(Services::Get().authentication.UpdatePlayerName(_selectedName));
    // Reached only if the name was accepted, since a throw above goes straight to the catch.
    // Pressing continue after a failure runs the chain from the name again.
    co_await ScreenManager::LoadAsync(CloudCodeManager::ClaimStartedBundle(_selectedDeck, _selectedAvatar));
    co_await ScreenManager::LoadAsync(EconomyManager::InventoryManagerInstance().GetEquipItems());
    co_await ScreenManager::LoadAsync(Utils::RefreshAfterSuccess(EconomyManager::RefreshInventory()));
    GameServicesManager::SendAnalyticsEvent("UserSetup", {{"age", _selectedAge}, {"deckId", _selectedDeck}});
    UIManager::Instance()->NavigateTo("Play");
  } catch (const std::exception& error) {
    Log::Warning("[ProfileSetupScreen] The profile was not saved: {0}", error.what());
    // The cast gives null for other kinds of exception, which then take the popup branch.
    const auto* refusal = dynamic_cast<const ServiceError*>(&error);
    if (refusal && refusal->code == AuthenticationErrorCodes::kNameHasNoDigitsLeft) {
      // Trying again would meet the same namesakes: it is the name that has to change, and the field keeps it to edit.
      _selectedName.clear();
      _errorText->SetText("الاسم ده واخده لاعيبة كتير، اختار اسم تاني");
      CheckCompleteness();
    } else {
      PopupManager::Instance().MainPopupInvoker().TryAgainLaterPopup();
    }
  }
  // Success and both kinds of failure all come through here, which makes the button work again.
  _isContinueInProgress = false;
}

}  // namespace marma
