#pragma once

#include <chrono>

#include "economy/records/TicketData.h"
#include "platform/core/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureView.h"

namespace marma {

/// Counts down to the next ticket. It grants nothing itself: at zero it asks the server.
class TicketsTimer : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(Node, timerObject)
  PART(Label, timerText)

 public:
  void UpdateRemainingTime(const TicketData& status);

 private:
  void OnStarted() override { Spawn(TickEverySecond()); }
  Task<> TickEverySecond();
  void UpdateTimer();
  void UpdateText();

  std::chrono::seconds _remainingTime{};
};

/// The plus beside the tickets, which turns yellow and pulses while there are none.
class TicketsAnimation : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(PictureView, plusIcon)
  SETTING(QString, plusBlue)
  SETTING(QString, plusYellow)

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Show(const TicketData& status);

  Tween _plusSeq;
};

/// The tickets in the header: how many, how long until the next, and a tap to buy one.
class TicketItemView : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TicketItemViewBase)
  PART(TicketsTimer, ticketsView)
  PART(Label, balanceField)
  PART(Button, buyButton)

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Show(const TicketData& status);
};

}  // namespace marma
