/*
 * Fills a popup's text and picture views from their elements, with the size, order and rotation
 * set by a shared helper.
 */
#include "shell/popups/PopupElements.h"

namespace marma {
namespace {

// Views are reused, so a negative size must actively reset the dimension, or the last element's
// width or height would remain.
void Place(Node& view, const auto& element, int index) {
  element.preferredWidth < 0 ? view.resetWidth() : view.setWidth(element.preferredWidth);
  element.preferredHeight < 0 ? view.resetHeight() : view.setHeight(element.preferredHeight);
  view.SetSiblingIndex(index);
  view.SetLocalRotation({0, 0, element.rotation});
}

}  // namespace

void PopupMessageBehaviour::SetElement(const PopupMessage& element, int index) {
  Place(*this, element, index);
  _frame->SetActive(element.framed);
  _label->SetText(element.message);
}

void PopupSpriteBehaviour::SetElement(const PopupSprite& element, int index) {
  Place(*this, element, index);
  _popupImage->SetPicture(element.sprite);
}

}  // namespace marma
