/*
 * Turns a scroll position from 0 to 1 into a place among the active decks and back. A drag end or
 * a request picks a deck, announces it and moves there, while each scroll event rescales the
 * decks. InitScroll must run after the decks are shown or hidden, because the other methods work
 * on the list it gathers.
 */
#include "economy/decks/DeckSelectionScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Preferences.h"

namespace marma {

void DeckSelectionScroll::OnCreated() {
  _scroll->DragBegan.Subscribe(*this, [this] { _glide.Kill(); });
  _scroll->DragEnded.Subscribe(*this, &DeckSelectionScroll::OnEndDrag);
  _scroll->Scrolled.Subscribe(*this, &DeckSelectionScroll::OnValueChanged);
}

void DeckSelectionScroll::InitScroll(const std::string& deckSaveKey) {
  _elements = _scroll->Content().Children();
  std::erase_if(_elements, [](const Node* element) { return !element->IsActive(); });
  SetDeckIndex(Preferences::GetInt(deckSaveKey), false, true);
  OnValueChanged();
}

void DeckSelectionScroll::SetDeckIndex(int index, bool animate, bool notify) {
  if (_elements.empty()) return;
  index = std::clamp(index, 0, LastIndex());
  if (notify) ClosestElementSelected.Raise(index);

  // With 5 decks, index 2 gives 2 / 4 = 0.5. A single deck stays at 0, which avoids dividing by
  // zero.
  const float position = LastIndex() > 0 ? static_cast<float>(index) / static_cast<float>(LastIndex()) : 0;
  _glide.Kill();
  if (!animate) return _scroll->SetHorizontalPosition(position);
  _glide = Tween::Property(*_scroll, &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, position)
               .For(Seconds(_smoothness));
}

void DeckSelectionScroll::OnEndDrag() {
  // Rounds to the nearest deck: an offset of 1.6 settles on index 2.
  SetDeckIndex(static_cast<int>(std::lrint(Offset())), true, true);
}

void DeckSelectionScroll::OnValueChanged() {
  for (int index = 0; index <= LastIndex(); ++index) {
    // The cap at 1 stops the shrinking one deck away. With the default scales, distance 0 gives
    // 1.5, 0.5 gives 1, and 1 or more gives 0.5.
    const float distance = std::min(std::abs(static_cast<float>(index) - Offset()), 1.f);
    const float scale = std::lerp(_maxScale, _minScale, distance);
    _elements[index]->SetLocalScale({scale, scale, 1});
  }
}

}  // namespace marma
