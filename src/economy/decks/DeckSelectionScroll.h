#pragma once

#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/ui/ScrollView.h"

namespace marma {

/// A carousel that always comes to rest on one deck, and shows that one largest.
class DeckSelectionScroll : public Node {
  Q_OBJECT
  QML_ELEMENT
  PART(ScrollView, scroll)
  TUNING(float, maxScale, 1.5f)
  TUNING(float, minScale, 0.5f)
  /// The seconds it takes to come to rest.
  TUNING(float, smoothness, 0.5f)

 public:
  Event<int> ClosestElementSelected;

  /// Takes stock of the decks, jumps to the one kept under the key and announces it.
  void InitScroll(const std::string& deckSaveKey);
  void SetDeckIndex(int index, bool animate, bool notify);

 private:
  void OnCreated() override;
  void OnEndDrag();
  void OnValueChanged();
  int LastIndex() const { return static_cast<int>(_elements.size()) - 1; }
  /// Where the carousel stands, in decks: 1.5 is halfway between the second and the third.
  float Offset() const { return _scroll->HorizontalPosition() * static_cast<float>(LastIndex()); }

  std::vector<Node*> _elements;
  Tween _glide;
};

}  // namespace marma
