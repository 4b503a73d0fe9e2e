/*
 * Drives a play button whose look and action depend on the player's tickets and chosen deck.
 * Events keep both states current while the button is enabled, and a tap tests the ticket first,
 * then the deck, before it starts matchmaking.
 */
#include "economy/play/PlayNow.h"

#include "economy/EconomyManager.h"
#include "economy/decks/DeckChoice.h"
#include "economy/decks/DeckSelection.h"
#include "economy/play/MatchStarter.h"
#include "economy/tickets/TicketPurchase.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Stage.h"

namespace marma {

int PlayNow::GetPlayerDeckIndex() const {
  return Preferences::GetInt(FromQt(_deckSaveKey));
}

bool PlayNow::ValidateSelectedDeck(int deckIndex) {
  const Deck* deck = DeckChoice::DeckAt(deckIndex);
  return deck && deck->deckState == eDeckState::Completed;
}

void PlayNow::OnCreated() {
  _button->Clicked.Subscribe(*this, [this] { Spawn(ButtonAction()); });
}

void PlayNow::OnEnabled() {
  EconomyManager::TicketsDataRefreshed().Subscribe(
      WhileEnabled(), [this](const TicketData& status) { SetHasTicket(status.currentTickets != 0); });
  // The subscriptions only report changes, so the present state is read once here and again for
  // the deck below.
  SetHasTicket(EconomyManager::PlayerCachedBalances().Tickets() != 0);
  DeckSelection::DeckSelected().Subscribe(WhileEnabled(),
                                          [this](int index) { UpdateButtonColor(ValidateSelectedDeck(index)); });
  UpdateButtonColor(ValidateSelectedDeck(GetPlayerDeckIndex()));
}

Task<> PlayNow::ButtonAction() {
  auto* matchMaking = FindNode<MatchStarter>();
  // The lock covers the ticket animation; after that, IsMatchMaking turns further taps away.
  if (_lockButton || (matchMaking && matchMaking->IsMatchMaking())) co_return;

  const int deckIndex = GetPlayerDeckIndex();
  if (!_hasTicket) {
    TicketPurchase::TicketPurchaseRequest(TicketPurchase::kFromPlayButton);
  } else if (!ValidateSelectedDeck(deckIndex)) {
    UpdateButtonColor(false);
    DeckSelection::Show(FromQt(_deckSaveKey));
  } else {
    // A scene without a MatchStarter can still offer tickets and decks, so its absence matters
    // only here.
    if (!matchMaking) throw std::logic_error("The scene has no matchmaking.");
    co_await AnimateButton();
    matchMaking->StartMatchMaking(FromQt(_matchConfigKey), deckIndex);
  }
}

Task<> PlayNow::AnimateButton() {
  _lockButton = true;
  co_await Tween::LocalMoveX(*_ticketImage, _animationXValue).From(0).For(550ms).Eased(Ease::InBack);
  _lockButton = false;
}

void PlayNow::SetHasTicket(bool hasTicket) {
  _hasTicket = hasTicket;
  _ticketImage->SetActive(hasTicket);
}

void PlayNow::UpdateButtonColor(bool valid) {
  // A valid deck gives shade alpha 0 and a white tint; an invalid one gives alpha 0.5 and a
  // half-grey tint.
  const float brightness = valid ? 1 : 0.5f;
  _shade->SetAlpha(1 - brightness);
  _ticketImage->SetTint({brightness, brightness, brightness, 1});
  _shine->SetActive(valid);
}

}  // namespace marma
