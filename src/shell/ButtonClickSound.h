#pragma once

#include "foundation/SoundClip.h"
#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace marma {

/// Gives the control it is a child of a sound of its own. Every other control makes the default click.
class ButtonClickSound : public Node {
  Q_OBJECT
  QML_ELEMENT
  /// The name of a SoundClip; empty for silence.
  SETTING(QString, sound)

 public:
  static Event<SoundClip>& OnButtonClick();

  std::optional<SoundClip> Clip() const;
};

}  // namespace marma
