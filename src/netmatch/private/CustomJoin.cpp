/*
 * Takes the typed code and the saved deck to matchmaking, and shows the outcome in the status line
 * or by the ticket animation. `_isBusy` spans the whole attempt.
 */
#include "netmatch/private/CustomJoin.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/LobbyClient.h"
#include "shell/ScreenManager.h"

namespace marma {

void CustomJoin::OnCreated() {
  CustomScreen::OnCreated();
  _joinButton->Clicked.Subscribe(*this, [this] { Spawn(JoinCustom()); });
}

void CustomJoin::ResetElement() {
  CustomScreen::ResetElement();
  Ticket().ResetTicket();
  _codeInputField->SetText({});
}

Task<> CustomJoin::JoinCustom() {
  const std::string code = _codeInputField->Text();
  if (_isBusy || Trim(code).empty()) co_return;
  // Comes after the test for a blank code, so that pressing join with nothing typed does not open
  // the deck picker.
  const auto deckIndex = RequireDeck();
  if (!deckIndex) co_return;

  _isBusy = true;
  SetWaiting(true);
  ShowStatus(_joiningMessage, Good());
  try {
    const bool joined = co_await ScreenManager::LoadAsync(MatchMaking().JoinCustomMatch(code, *deckIndex));
    // Returns past the last line, so after a successful join `_isBusy` stays set until
    // `ResetElement`.
    if (joined) co_return co_await Ticket().AnimateTicket();
    SetWaiting(false);
    ShowStatus(_invalidCodeMessage, Bad());
  } catch (const std::exception& error) {
    const auto* refusal = dynamic_cast<const LobbyError*>(&error);
    if (refusal && refusal->Reason() == LobbyReason::RateLimited) {
      SetWaiting(false);
      ShowStatus(_tooManyCodesMessage, Bad());
    } else {
      Log::Error("[CustomJoin] {0}", error.what());
    }
  }
  _isBusy = false;
}

}  // namespace marma
