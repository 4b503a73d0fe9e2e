#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// A ticket that slides along its track, as if through a turnstile. It shows while the player has one.
class TicketAnimator : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TicketAnimatorBase)
  PART(PictureView, ticketImage)
  SETTING(float, animationXValue)

 public:
  Task<> AnimateTicket();
  void ResetTicket() { _ticketSeq.Rewind(); }
  bool HasTicket() const { return _hasTicket; }

 private:
  void OnEnabled() override;
  void OnStarted() override;

  Tween _ticketSeq;
  bool _hasTicket = false;
};

}  // namespace marma
