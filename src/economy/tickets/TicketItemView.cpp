/*
 * Shows the player's tickets and the wait for the next one. Status arrives through
 * TicketsDataRefreshed and sets the balance, the countdown and the look of the plus. Between
 * updates the timer counts down by itself, and on reaching zero it asks for a new status.
 */
#include "economy/tickets/TicketItemView.h"

#include "economy/EconomyManager.h"
#include "economy/tickets/TicketPurchase.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/ScreenManager.h"

namespace marma {
namespace {

// Runs under the application's lifetime, so the request is not tied to the view that asked.
void AskForTicketStatus() {
  AppLifetime().Spawn(ScreenManager::LoadAsync(EconomyManager::RefreshTicket()));
}

}  // namespace

void TicketsTimer::UpdateRemainingTime(const TicketData& status) {
  // A negative time from the server counts as zero, which blanks the text and hides the timer.
  _remainingTime = std::chrono::seconds(std::max(0, status.remainingTime));
  UpdateText();
  Log::Debug("Remaining Time : {0}", _timerText->Text());
  _timerObject->SetActive(_remainingTime > 0s);
}

Task<> TicketsTimer::TickEverySecond() {
  // Each tick is timed from the start, so that the frames' rounding does not add up.
  for (Seconds next = Clock::Now() + 1s;; next += 1s) {
    UpdateTimer();
    // A late tick shortens the wait after it: if the tick due at 3.0 s runs at 3.05 s, the next
    // wait is 0.95 s.
    co_await Delay(next - Clock::Now());
  }
}

void TicketsTimer::UpdateTimer() {
  // Zero is the resting state. Returning here keeps the count from going negative, and the request
  // below goes out once per countdown, on the step from 1 to 0.
  if (_remainingTime == 0s) return;
  --_remainingTime;
  UpdateText();
  if (_remainingTime == 0s) AskForTicketStatus();
}

void TicketsTimer::UpdateText() {
  if (_remainingTime == 0s) return _timerText->SetText("");
  const std::chrono::hh_mm_ss time(_remainingTime % 24h);
  // Hours are not padded but minutes and seconds are, so 3,725 seconds reads 1:02:05.
  _timerText->SetText(
      fmt::format("{0}:{1:02}:{2:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
}

void TicketsAnimation::OnCreated() {
  // Created once and paused, so that Show has just to play or pause it.
  _plusSeq =
      Tween::Scale(*_plusIcon, 1.2f).For(500ms).Eased(Ease::Linear).Loops(Tween::kEndless, Loop::BackAndForth).Paused();
}

void TicketsAnimation::OnEnabled() {
  EconomyManager::TicketsDataRefreshed().Subscribe(WhileEnabled(), std::bind_front(&TicketsAnimation::Show, this));
}

void TicketsAnimation::Show(const TicketData& status) {
  const bool hasNone = status.currentTickets <= 0;
  _plusIcon->SetPicture(FromQt(hasNone ? _plusYellow : _plusBlue));
  if (hasNone) {
    _plusSeq.Play();
  } else {
    _plusSeq.Pause();
  }
}

void TicketItemView::OnCreated() {
  _buyButton->Clicked.Subscribe(*this, [] { TicketPurchase::TicketPurchaseRequest(TicketPurchase::kFromHeader); });
}

void TicketItemView::OnEnabled() {
  // The cached balance fills the field until the server answers. If TICKET is not in the cache,
  // the field keeps its text.
  const auto known = EconomyManager::PlayerCachedBalances().TryGetCurrencyDetails("TICKET");
  if (known) _balanceField->SetText(std::to_string(known->balance));
  EconomyManager::TicketsDataRefreshed().Subscribe(WhileEnabled(), std::bind_front(&TicketItemView::Show, this));
  // Asked after subscribing, so that the answer cannot slip past this view.
  AskForTicketStatus();
}

void TicketItemView::Show(const TicketData& status) {
  _ticketsView->UpdateRemainingTime(status);
  _balanceField->SetText(std::to_string(status.currentTickets));
}

}  // namespace marma
