/*
 * Keeps one saved deck choice for its derived screens and dims the main button while that deck is
 * not valid. Subscriptions last while the screen is enabled, and closing resets the screen and
 * leaves the connection before the base class closes.
 */
#include "netmatch/private/CustomScreen.h"

#include "economy/decks/DeckSelection.h"
#include "economy/play/PlayNow.h"
#include "platform/device/Preferences.h"

namespace marma {
namespace {

constexpr auto kDeckSaveKey = "DeckIndexCustom";

}  // namespace

Task<> CustomScreen::Close(NavigationArgs args) {
  ResetElement();
  ExitConnection();
  co_await UISubScreen::Close(args);
}

void CustomScreen::OnEnabled() {
  UISubScreen::OnEnabled();
  Matchmaking::MatchStartingOnServer().Subscribe(WhileEnabled(), [this] { MatchmakingOnMatchStartingOnServer(); });
  DeckSelection::DeckSelected().Subscribe(WhileEnabled(), [this](int deckIndex) { CheckDeck(deckIndex); });
  // The event reports only new selections, so the saved deck is checked once here to set the
  // shade.
  CheckDeck(Preferences::GetInt(kDeckSaveKey));
}

void CustomScreen::ResetElement() {
  _isBusy = false;
  SetWaiting(false);
  _status->SetText({});
}

std::optional<int> CustomScreen::RequireDeck() {
  const int deckIndex = Preferences::GetInt(kDeckSaveKey);
  if (CheckDeck(deckIndex)) return deckIndex;
  // The picker gets the key that is read above. The caller receives no index and must stop; the
  // player has to press again.
  DeckSelection::Show(kDeckSaveKey);
  return std::nullopt;
}

void CustomScreen::ShowStatus(const QString& message, Color color) {
  _status->SetText(FromQt(message));
  _status->SetTint(color);
}

bool CustomScreen::CheckDeck(int deckIndex) {
  const bool isValid = PlayNow::ValidateSelectedDeck(deckIndex);
  _buttonShade->SetAlpha(isValid ? 0 : 0.5f);
  return isValid;
}

}  // namespace marma
