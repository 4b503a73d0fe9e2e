/*
 * Builds one paused slide in `OnStarted`, which `AnimateTicket` replays from its beginning and
 * awaits, and `ResetTicket` rewinds.
 */
#include "netmatch/private/TicketAnimator.h"

namespace marma {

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
