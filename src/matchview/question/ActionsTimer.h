#pragma once

#include "matchview/question/ITimer.h"
#include "platform/scene/WorldNode.h"
#include "platform/ui/Label.h"

namespace marma {

/// One player's half of the centre circle, which runs out while that player picks or plays a card.
class ActionsTimer : public WorldNode, public ITimer {
  Q_OBJECT
  QML_NAMED_ELEMENT(ActionsTimerBase)
  PART(Node, rotationMask)
  PART(Node, timerParent)
  PART(Node, semiCircle)
  PART(Label, timerText)
  TUNING(float, totalRotation, 180)
  Q_PROPERTY(bool isMainPlayer MEMBER _isMainPlayer NOTIFY sideChanged)

 public:
  /// Counts at once.
  void SetTimer(Seconds time, int setterId) override;
  /// Does nothing unless `resetId` is the last setter's, so that a request hides only its own countdown.
  void DisableTimer(int resetId) override;
  void Debugtimer() { SetTimer(10s, 0); }

 signals:
  void sideChanged();

 private:
  void OnUpdate() override;
  void Redraw();

  bool _isMainPlayer = false;
  int _setterId = 0;
};

}  // namespace marma
