#pragma once

#include "shell/navigation/UIContainers.h"

namespace marma {

/// Scrolling content that is a little narrower than its parent, and reports its width while it is being laid out.
class ScrollContentResizer : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Brings its top edge to its parent's.
  void ReLocator();

 private:
  void OnStarted() override;
  void OnUpdate() override;
};

/// Two pictures that drift to the right without end. The second is laid out to the right of the first.
class ScrollingBackground : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollingBackgroundBase)
  PART(Node, firstBackground)
  PART(Node, secondBackground)
  /// Design pixels a second.
  TUNING(float, scrollingSpeed, 40)

  void OnUpdate() override;
};

// Places in the navigator that have nothing of their own to do.
class ClubScreen : public UIMainScreen {
  Q_OBJECT
  QML_ELEMENT
};

class NewsPanel : public UIPanel {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace marma
