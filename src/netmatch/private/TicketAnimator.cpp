#include "netmatch/private/TicketAnimator.h"

#include "economy/EconomyManager.h"

namespace marma {

void TicketAnimator::OnEnabled() {
  EconomyManager::TicketsDataRefreshed().Subscribe(WhileEnabled(), [this](const TicketData& tickets) {
    _hasTicket = tickets.currentTickets != 0;
    _ticketImage->SetActive(_hasTicket);
  });
}

void TicketAnimator::OnStarted() {
  _ticketSeq = Tween::LocalMoveX(*_ticketImage, _animationXValue)
                   .From(_ticketImage->LocalPosition().x)
                   .For(700ms)
                   .Eased(Ease::OutBack)
                   .Paused();
}

Task<> TicketAnimator::AnimateTicket() {
  co_await _ticketSeq.Restart();
}

}  // namespace marma
