/*
 * Asks matchmaking for a private match and swaps the create and deck buttons for copy and share
 * once a code arrives. The code is kept only in its label, which copying and sharing read back.
 * Losing the match clears the label and restores the first set of buttons.
 */
#include "netmatch/private/CustomCreate.h"

#include "foundation/SocialShare.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "shell/ScreenManager.h"

namespace marma {

Task<> CustomCreate::Open(NavigationArgs args) {
  ShowButtons(/*hasCode=*/false);
  co_await CustomScreen::Open(args);
}

void CustomCreate::OnCreated() {
  CustomScreen::OnCreated();
  _createButton->Clicked.Subscribe(*this, [this] { Spawn(CreateCustom()); });
  _copyCodeButton->Clicked.Subscribe(*this, &CustomCreate::CopyCode);
  _shareCodeButton->Clicked.Subscribe(*this, &CustomCreate::ShareCode);
}

void CustomCreate::OnEnabled() {
  CustomScreen::OnEnabled();
  Matchmaking::CustomMatchLost().Subscribe(WhileEnabled(), [this] {
    ResetElement();
    ShowButtons(/*hasCode=*/false);
  });
}

void CustomCreate::ResetElement() {
  CustomScreen::ResetElement();
  _generatedCode->SetText({});
}

Task<> CustomCreate::CreateCustom() {
  // A press while busy skips `RequireDeck`, so it cannot open the deck picker either.
  const auto deckIndex = _isBusy ? std::nullopt : RequireDeck();
  if (!deckIndex) co_return;
  // Set before the first wait, since another press can arrive while this coroutine is suspended.
  // After success it stays set until `ResetElement`; a failure clears it at once.
  _isBusy = true;
  try {
    const std::string code =
        co_await ScreenManager::LoadAsync(MatchMaking().CreateCustomMatch(kDefaultMatchKey, *deckIndex));
    _generatedCode->SetText(code);
    ShowButtons(/*hasCode=*/true);
    SetWaiting(true);
    ShowStatus(_waitingMessage, kWhite);
  } catch (const std::exception& error) {
    Log::Error("[CustomCreate] {0}", error.what());
    _isBusy = false;
  }
}

void CustomCreate::ShowButtons(bool hasCode) {
  _copyCodeButton->SetActive(hasCode);
  _shareCodeButton->SetActive(hasCode);
  _createButton->SetActive(!hasCode);
  _deckButton->SetActive(!hasCode);
}

void CustomCreate::CopyCode() {
  if (const auto code = _generatedCode->Text(); !code.empty()) Device::Get().CopyToClipboard(code);
}

void CustomCreate::ShareCode() {
  if (const auto code = _generatedCode->Text(); !code.empty()) SocialShare::Share_Text(FromQt(_subjectMessage), code);
}

}  // namespace marma
