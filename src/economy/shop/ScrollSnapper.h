#pragma once

#include "platform/ui/ScrollView.h"

namespace marma {

/// Glides a list of alternating titles and categories to one of them, and tells which category the player scrolls to.
class ScrollSnapper : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(ScrollView, scrollView)

 public:
  /// Raised with the index of the category nearest the top.
  Event<int> snapperValueChanged;

  /// Call it once the content is complete.
  void InitSnapper();
  void SnapToElement(int elementIndex);

 private:
  /// The scroll position that has the element at the top; outside 0 to 1 if the list cannot scroll that far.
  float ValueOf(const Node& element) const;
  void OnValueChanged();

  std::vector<Node*> _elements;
  bool _isSnapping = false;
};

}  // namespace marma
