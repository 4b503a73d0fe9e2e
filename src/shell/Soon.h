#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Label.h"

namespace marma {

/// Tells the player that what they tapped is coming soon.
class Soon : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(SoonBase)
  PART(Label, soonMessage)

 public:
  static Event<>& OnSoon();

  /// For a control's `onClicked`.
  Q_INVOKABLE void setMessage(const QString& message);

 signals:
  void shown();
};

}  // namespace marma
