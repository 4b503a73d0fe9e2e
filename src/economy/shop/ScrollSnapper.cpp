/*
 * Converts between element offsets and scroll positions, where 1 is the top and 0 the bottom, to
 * glide to an element or report the category nearest the top. Both directions use the elements
 * gathered by InitSnapper, so it has to run first.
 */
#include "economy/shop/ScrollSnapper.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tween.h"

namespace marma {
namespace {

/// Leaves a little of what is above the element in view.
constexpr float kSnapMargin = 0.01f;

}  // namespace

void ScrollSnapper::InitSnapper() {
  _elements = _scrollView->Content().Children();
  _scrollView->Scrolled.Subscribe(*this, &ScrollSnapper::OnValueChanged);
}

void ScrollSnapper::SnapToElement(int elementIndex) {
  // With content 1000 high, a view of 400 and an element at 300, the value is 1 - 300/600 = 0.5
  // and the target 0.51.
  const float target = std::clamp(ValueOf(*_elements.at(elementIndex)) + kSnapMargin, 0.f, 1.f);
  _isSnapping = true;
  Tween::KillAll(*_scrollView);
  Tween::Property(*_scrollView, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, target)
      .For(200ms)
      .Eased(Ease::Linear)
      .OnComplete([this] { _isSnapping = false; });
}

float ScrollSnapper::ValueOf(const Node& element) const {
  const qreal range = std::abs(_scrollView->Content().height() - _scrollView->height());
  // The minimum of 1 prevents a division by zero when content and view are equally high.
  return static_cast<float>(1 - element.y() / std::max(range, 1.0));
}

void ScrollSnapper::OnValueChanged() {
  // Categories passed during a glide are not reported.
  if (_isSnapping || _elements.empty()) return;

  const float value = _scrollView->VerticalPosition();
  const auto distance = [&](const Node* element) { return std::abs(value - std::clamp(ValueOf(*element), 0.f, 1.f)); };
  const auto nearest = std::ranges::min_element(_elements, {}, distance);
  // Titles and categories alternate, so elements 4 and 5 both give category 2.
  snapperValueChanged.Raise(static_cast<int>(nearest - _elements.begin()) / 2);
}

}  // namespace marma
