#pragma once

#include "platform/core/Task.h"
#include "platform/scene/Node.h"

namespace marma {

/// Takes a picture of the screen with a white flash, and shares it. The node is the flash: put it over everything.
class Screenshot : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScreenshotBase)

 public:
  using Node::Node;

  /// Returns at once; the share sheet opens when the flash has faded.
  void Capture(std::string title, std::string text) { Spawn(CaptureAndShare(std::move(title), std::move(text))); }

 private:
  Task<> CaptureAndShare(std::string title, std::string text);
};

}  // namespace marma
