#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// The ball that slides along its track into the stadium when a friendly starts. It is a ball and not a ticket, because
/// a friendly costs none.
class TicketAnimator : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TicketAnimatorBase)
  PART(PictureView, ticketImage)
  SETTING(float, animationXValue)

 public:
  Task<> AnimateTicket();
  void ResetTicket() { _ticketSeq.Rewind(); }

 private:
  void OnStarted() override;

  Tween _ticketSeq;
};

}  // namespace marma
